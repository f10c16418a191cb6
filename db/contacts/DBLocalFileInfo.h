#pragma once
// What the client knows about files on the local disk, in the basic-info file:
// the list of transferred files, resumable downloads, local paths of cloud and
// shared files, display and receive states, the three state numbers of a file
// and the data of video messages. The basic-info worker runs the writes; the
// chat views read directly. Never instantiated: every operation is static.

#include <QList>
#include <QObject>
#include <QString>

#include "records/LocalFileData.h"

class DBLocalFileInfo : public QObject
{
    Q_OBJECT

public:
    explicit DBLocalFileInfo(QObject *parent = nullptr);

    // Status index of the state columns of a file.
    enum StatusIndex { DownloadStatus = 0, SaveToCloud = 1, Transmit = 2 };

    // The transferred-file list (localfileinfonew); an entry is its path and time.
    static bool saveLocalFileInfo(const LocalFileData &localFileData);
    static bool deleteLocalFileInfo(QString strLocalFilePath, QString strFileTime);
    // The entries of one half of the list, each with its key set.
    static QList<LocalFileData> getLocalFileInfoList(bool sendType);

    // Resumable downloads (resumefile).
    static void saveResumeFileInfo(QString strFileID, QString strFilePath);
    static QString getResumeFilePath(QString strFileID);
    static void deleteResumeFileInfo(QString strFileID);

    // Local paths of cloud and shared files; a save replaces a stored path.
    static bool saveCloudFileLocalPath(QString strCloudFileID, QString strLocalPath);
    static bool saveShareFileLocalPath(QString strShareFileID, QString strLocalPath);
    static bool DeleteCloudFileLocalPath(QString strCloudFileID);
    static bool DeleteShareFileLocalPath(QString strShareFileID);
    static QString GetCloudFileLocalPath(QString strCloudFileID);
    static QString GetShareFileLocalPath(QString strShareFileID);

    // Display status of a file message, by message id.
    static bool SaveFileDisplayStatusInfo(QString strMsgID, QString strStatus);
    static bool UpdateFileDisplayStatusInfo(QString strMsgID, QString strStatus);
    static QString GetFileDisplayStatusInfo(QString strMsgID);
    static bool IsExistFileDisplayStatusInfo(QString strMsgID);

    // The three states of a file, one column per status index. A save on a
    // new file sets the other two to 0; an unknown index writes nothing on a
    // stored file and reads as 0.
    static bool SaveFileStatus(QString strFileID, int iStatusIndex, int iStatus);
    static bool UpdateFileStatus(QString strFileID, int iStatusIndex, int iStatus);
    static int GetFileStatus(QString strFileID, int iStatusIndex);
    static bool IsExistFileStatus(QString strFileID);

    // Video messages; a save replaces a stored message's data. The reads set
    // their out arguments only when the message has a row.
    static bool SaveVideoMessageInfo(QString strMsgID, QString strVideoUrl, QString strPicUrl, QString strVideoName,
                                     QString strPicName, QString nDuration);
    static bool GetVideoDuration(QString strMsgID, QString &duration);
    static bool GetVideoUrlInfo(QString strMsgID, QString &videoUrl, QString &picUrl);
    static bool GetVideoNameInfo(QString strMsgID, QString &videoName, QString &picName);

    // Receive status of a file; a save replaces a stored status.
    static bool saveFileRecevieStatus(QString strFileID, QString strStatus);
    // True when the file's row holds exactly that status.
    static bool IsExistFileRecevieStatus(QString strFileID, QString strStatus);
};
