#pragma once
// One file transfer as a caller hands it to the transfer client: what to
// upload, download, share or save, by which kind of transfer, and the
// address of the transfer's first request, which setKind() chooses.

#include <QMetaType>
#include <QString>

struct FileTransferData
{
    FileTransferData();
    FileTransferData(const FileTransferData &other);
    FileTransferData &operator=(const FileTransferData &other);
    ~FileTransferData();

    // Stores the kind; kinds 1-3, 9 and 13 upload, 4-6 and 14 download and
    // 10 asks for a cloud download address, each through its IM service
    // endpoint. Any other kind leaves strServiceUrl as it was.
    void setKind(const int &kind);

    // The roles the transfer worker (CHttpFunNew) gives the fields; a field
    // without a role is carried and copied only.
    int nKind = 0;             // transfer type 1-16
    QString strFilePath;       // the local file: sent by an upload, the target of a download
    QString strLocalPath;      // the file's name; uploads replace it by the hashed name
    QString strParam4;
    QString strParam5;
    QString strParam6;         // the file size in bytes, decimal (64-bit)
    int nParam7 = 0;
    QString strTransferId;     // the caller's id of the transfer, carried by progress and results
    QString strServiceUrl;     // the URL of the transfer's first request
    int nParam10 = 0;          // business type, echoed into every result
    QString strParam11;        // sender id
    QString strParam12;        // receiver id (the group id of a group share)
    QString strFolder;         // the stored object of a download: object id or storage request id
    int nParam14 = 0;          // not 0: the object's thumbnail is wanted
    QString strParam15;
    int nParam16 = 0;          // not 0: continue a partial download from nParam17 bytes
    qint64 nParam17 = 0;       // resume offset in bytes
    int nParam18 = 0;
    QString strParam19;
    QString strParam20;        // cloud-disk folder id of a save to cloud
    QString strParam21;
    QString strParam22;
    QString strParam23;        // target user id (cloud download, save to cloud)
    QString strParam24;
    QString strParam25;
    QString strParam26;        // the user's own id, sent with the upload
    QString strParam27;        // chat session id of a message attachment
    QString strParam28;        // message sequence of a message attachment
    QString strParam29;        // caller's value, echoed into every result
    QString strParam30;
    QString strParam31;        // caller's value, echoed into results made before an upload
    int nParam32 = 0;
};

Q_DECLARE_METATYPE(FileTransferData)
