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

    int nKind = 0;
    QString strFilePath;
    QString strLocalPath;
    QString strParam4;
    QString strParam5;
    QString strParam6;
    int nParam7 = 0;
    QString strTransferId;
    QString strServiceUrl;
    int nParam10 = 0;
    QString strParam11;
    QString strParam12;
    QString strFolder;
    int nParam14 = 0;
    QString strParam15;
    int nParam16 = 0;
    int nParam17 = 0;
    int nParam18 = 0;
    QString strParam19;
    QString strParam20;
    QString strParam21;
    QString strParam22;
    QString strParam23;
    QString strParam24;
    QString strParam25;
    QString strParam26;
    QString strParam27;
    QString strParam28;
    QString strParam29;
    QString strParam30;
    QString strParam31;
    int nParam32 = 0;
};

Q_DECLARE_METATYPE(FileTransferData)
