#pragma once
// The HTTP client of a room's shared files: one page of the list, a search, the
// registration of an already stored file and the deletion of a shared file, with
// the URLs of the client's address file "allurl.ini". HttpMgr makes one object
// per call; it emits one result signal and releases itself.

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include "http/core/HttpRequestFrame.h"

namespace Json {
class Value;
}

// Room -> its file records ("fileid", "filedownid", "filesize", "filesender",
// "createtime", "filename", "pagecounts", "nick", "totalfile").
using ShareFileMap = QMap<QString, QList<QMap<QString, QVariant>>>;

class HttpShareFile : public HttpRequestFrame
{
    Q_OBJECT

public:
    explicit HttpShareFile(QObject *parent = nullptr);

    // The two leading arguments are the façade's own and are not used here.
    void getMucPageFileInfos(const QString &, const QString &, const QString &strRoomJid, const QString &strIndex,
                             const QString &strPage);
    void searchFileInfos(const QString &, const QString &, const QString &strRoomJid, const QString &strIndex,
                         const QString &strPage, const QString &strValue);
    void uploadShareFile(const QString &, const QString &, const QString &strFileDownId, const QString &strFileName,
                         const QString &strRoomJid, const QString &strFileSize);
    void deleteShareFile(const QString &, const QString &, QString strRoomJid, const QString &strFileId);

    // The upload form: the four fields in key order ("filedownid", "filename",
    // "filesize", "groupid"), values percent-encoded.
    static QString makeUploadFormBody(const QString &strFileDownId, const QString &strFileName,
                                      const QString &strRoomJid, const QString &strFileSize);

    // The reply's "code" as the readers take it: false when the reply is not an
    // object or its "code" is no integer; a missing "code" reads as 0.
    static bool readCode(const Json::Value &root, int &nCode);
    // The list of a list reply for the room: empty, or the room with the records
    // that carry a "fileid". False when the reply's shape is not a list reply.
    static bool readFileList(const Json::Value &root, const QString &strRoomJid, ShareFileMap &mapFiles);

    // The Basic "Authorization" value of BasicAuthorization; no request sends it.
    [[deprecated("password-equivalent; no request may send it")]] static QString makeBasicAuthHeader(QString user,
                                                                                                    QString password);

signals:
    void signal_deleteSuccess(QString strRoomJid, QString fileid);
    void signal_deleteFailed(QString strRoomJid, QString fileid);
    void signal_searchFileInfoRecved(QString strRoomJid, ShareFileMap mapFiles);
    void signal_searchfileInfosFailed(QString roomjid);
    void signal_mucpageFileInfoRecved(QString strRoomJid, ShareFileMap mapFiles);
    void signal_downPagefileInfosFailed(QString strRoomJid);
    // deleid: the id by which the new shared file is deleted; fileid: the download id sent.
    void signal_mucShareFileUploadSuccess(QString roomjid, QString deleid, QString fileid);
    void signal_mucShareFileUploadFailed(QString roomjid, QString fileid);

private:
    enum Kind { Upload = 1, List = 2, Delete = 3 };

    static HttpForm uploadForm(const QString &strFileDownId, const QString &strFileName, const QString &strRoomJid,
                               const QString &strFileSize);
    // The URL of "section/theurl" in "allurl.ini"; empty unless http or https.
    static QString addressOf(const QString &key);
    // A 302 whose Location names the sign-on login page asks for a new auth id.
    static void refreshOnLoginRedirect(const HttpResult &result);
    // True when the reply is a readable success; otherwise writes the failure's
    // one line, if it has one, naming the reply slot or the reader.
    bool accepted(const HttpResult &result, const char *slot, const char *reader);
    void readList(const HttpResult &result, bool bSearch);

    QString m_strRoomJid;
    QString m_strFileId;
    QString m_strFileDownId;
    int m_type = 0;
};

Q_DECLARE_METATYPE(ShareFileMap)
