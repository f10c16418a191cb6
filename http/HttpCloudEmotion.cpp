#include "http/HttpCloudEmotion.h"

#include <QFileInfo>
#include <QImageReader>

#include "common/CommonFun.h"
#include "common/LogRedaction.h"
#include "common/SafeJson.h"
#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"

namespace {

// The reply timer answers for requests that the session never reports.
constexpr int kReplyTimerMs = 20000;

// What every emoticon request shares: each answer that reaches the reply slot
// files an HTTP record, 480 only tells the sign-on holder, every other status
// (302 too) fails, and the readers judge "code" themselves. The own time-out
// files no record; the frame writes no line.
HttpRequestRow emojiRow(const char *name, QString (*url)())
{
    return HttpRequestRow(name, url)
        .filingRecords()
        .callingSignOn(480, HttpSignOnCall::UserOverdue)
        .withOwnTimerInterval(kReplyTimerMs)
        .withoutCodeCheck()
        .monitor(QStringLiteral("emoji"), QStringLiteral("Emoji"));
}

const HttpRequestRow kRows[] = {
    emojiRow("HttpCloudEmotion::getCloudEmotionList", &ServerUrls::getUrlEmojiOperateDownloadAllEmoji),
    emojiRow("HttpCloudEmotion::addCloudEmotion", &ServerUrls::getUrlEmojiOperateAddEmoji).changesState(),
    emojiRow("HttpCloudEmotion::deleteCloudEmotion", &ServerUrls::getUrlEmojiOperateDeleteEmoji).changesState(),
    emojiRow("HttpCloudEmotion::removeCloudEmotion", &ServerUrls::getUrlEmojiOperateChangeEmojiOrder).changesState(),
    emojiRow("HttpCloudEmotion::getCloudPromotionEmotionList", &ServerUrls::getUrlEmojiOperateDownloadAllPromotionEmoji),
    emojiRow("HttpCloudEmotion::getCloudPromotionEnable", &ServerUrls::getUrlEmojiOperateObtainPromotionEnable),
};

// The error code of a kind's failed transport or time-out.
const char *const kFailureCodes[] = {
    "pelto-emoji-20005", "pelto-emoji-20001", "pelto-emoji-20003",
    "pelto-emoji-20004", "pelto-emoji-20006", "pelto-emoji-20007",
};

// The error code of a reply the server refused, or that is not JSON.
QString refusalCode(int nType, int nCode)
{
    switch (nType) {
    case HttpCloudEmotion::Add:
        return QLatin1String(nCode == 20020 ? "pelto-emoji-20002" : "pelto-emoji-20001");
    case HttpCloudEmotion::Reorder:
        return QStringLiteral("pelto-emoji-20005");
    default:
        return QLatin1String(kFailureCodes[nType]);
    }
}

const char *const kReaderNames[] = {
    "resolveCloudEmotionListJson", "resolveAddCloudEmotionResultJson", "resolveDeleteCloudEmotionResultJson",
    "resolveRemoveCloudEmotionResultJson", "resolveCloudPromotionEmotionListJson", "resolveCloudPromotionEnableJson",
};

// A member read as text: false when it is an object or an array.
bool textOf(const Json::Value &object, const char *key, QString &text)
{
    const Json::Value &value = SafeJson::member(object, key);
    if (value.isObject() || value.isArray())
        return false;
    text = SafeJson::asText(value);
    return true;
}

// The version after "version" is read; "" for none. False when it is no integer.
bool versionOf(const Json::Value &data, QString &version)
{
    const Json::Value &value = SafeJson::member(data, "version");
    if (value.isNull())
        return true;
    if (!value.isIntegral())
        return false;
    version = QString::number(SafeJson::asInt64(value));
    return true;
}

QString suffixOf(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

bool readDataList(const Json::Value &data, int nType, const QString &strCloudPath, const QString &strPromotionPath,
                  QList<CloudEmotionData> &list)
{
    const Json::Value &items = SafeJson::member(data, "datalist");
    if (!items.isNull() && !items.isArray())
        return false;
    for (int i = 0; i < SafeJson::arraySize(items); ++i) {
        const Json::Value &item = SafeJson::element(items, i);
        CloudEmotionData record;
        QString fileName;
        if (!item.isObject() || !textOf(item, "requestId", record.strRequestId) || !textOf(item, "fileName", fileName)
            || !textOf(item, nType == HttpCloudEmotion::Reorder ? "updateTime" : "time", record.strTime))
            return false;
        const bool promotion = nType == HttpCloudEmotion::GetPromotionList;
        const QString &folder = promotion ? strPromotionPath : strCloudPath;
        const QString name = promotion ? record.strRequestId + QLatin1Char('.') + suffixOf(fileName) : fileName;
        // The server's name is used only when it is a plain file name.
        if (!folder.isEmpty() && CommonFun::safeLeafName(name) == name)
            record.strFilePath = CommonFun::joinUnderFolder(folder, name);
        if (record.strFilePath.isEmpty()) {
            LOG_WARN << "HttpCloudEmotion::readReply() skips an emoticon whose file name is unsafe, requestId="
                     << record.strRequestId;
            continue;
        }
        list.append(record);
    }
    return true;
}

} // namespace

HttpCloudEmotion::HttpCloudEmotion(QObject *parent)
    : HttpRequestFrame(parent)
    , m_strCloudPath(getDesignEmotionPath(QStringLiteral("cloud")))
    , m_strPromotionPath(getDesignEmotionPath(QStringLiteral("promption")))
{
}

QString HttpCloudEmotion::requestIdsJson(const QStringList &requestIds)
{
    Json::Value array(Json::arrayValue);
    for (const QString &id : requestIds) {
        Json::Value object(Json::objectValue);
        object["requestId"] = id.toStdString();
        array.append(object);
    }
    return SafeJson::writeCompact(array);
}

QString HttpCloudEmotion::addEmojiJson(const QList<CloudEmotionData> &list)
{
    Json::Value array(Json::arrayValue);
    for (const CloudEmotionData &record : list) {
        // A copy under the suffix of its content, when the name lies; the caller's file stays.
        const QString path = record.strFilePath.isEmpty()
            ? QString()
            : CommonFun::correctImageSuffix(record.strFilePath, QString(), false);
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QSize size = path.isEmpty() ? QSize() : reader.size();
        Json::Value object(Json::objectValue);
        object["requestId"] = record.strRequestId.toStdString();
        object["height"] = std::to_string(size.isValid() ? size.height() : 0);
        object["width"] = std::to_string(size.isValid() ? size.width() : 0);
        object["fileName"] = QFileInfo(path).fileName().toStdString();
        array.append(object);
    }
    return SafeJson::writeCompact(array);
}

void HttpCloudEmotion::getCloudEmotionList(const QString &version)
{
    bool ok = false;
    const qint64 number = version.trimmed().toLongLong(&ok);
    post(GetList, HttpForm{{"userId", CommonFun::getMyUserId()}}.add("version", ok ? number : 0));
}

void HttpCloudEmotion::addCloudEmotion(QList<CloudEmotionData> list)
{
    HttpForm form{{"userId", CommonFun::getMyUserId()}, {"emojiJsons", addEmojiJson(list)}};
    post(Add, form.add("source", "pc"));
}

void HttpCloudEmotion::deleteCloudEmotion(const QStringList &requestIds)
{
    HttpForm form{{"userId", CommonFun::getMyUserId()}, {"reqIds", requestIdsJson(requestIds)}};
    post(Delete, form.add("source", "pc"));
}

void HttpCloudEmotion::removeCloudEmotion(const QStringList &requestIds)
{
    HttpForm form{{"userId", CommonFun::getMyUserId()}, {"reqIds", requestIdsJson(requestIds)}};
    post(Reorder, form.add("source", "pc"));
}

void HttpCloudEmotion::getCloudPromotionEmotionList(const QString &version)
{
    bool ok = false;
    const qint64 number = version.trimmed().toLongLong(&ok);
    post(GetPromotionList, HttpForm{{"userId", CommonFun::getMyUserId()}}.add("version", ok ? number : 0));
}

void HttpCloudEmotion::getCloudPromotionEnable()
{
    post(GetPromotionEnable, HttpForm{{"userId", CommonFun::getMyUserId()}});
}

void HttpCloudEmotion::post(int nType, const HttpForm &form)
{
    m_nType = nType;
    send(kRows[nType], form, [this](const HttpResult &result) { finish(result); });
}

HttpCloudEmotion::Reply HttpCloudEmotion::readReply(int nType, const Json::Value &root, const QString &strCloudPath,
                                                   const QString &strPromotionPath)
{
    Reply reply;
    const Json::Value &code = SafeJson::member(root, "code");
    if (!root.isObject() || code.isObject() || code.isArray()) {
        reply.strErrorCode = refusalCode(nType, 0);
        return reply;
    }
    bool numeric = false;
    reply.nCode = SafeJson::asText(code).toInt(&numeric);
    if (!numeric)
        reply.nCode = 0;
    const bool listKind = nType == GetList || nType == GetPromotionList;
    if (reply.nCode == 4 && listKind) {
        reply.bSucced = true;
        return reply;
    }
    if (reply.nCode != 0) {
        reply.strErrorCode = refusalCode(nType, reply.nCode);
        return reply;
    }
    const Json::Value &data = SafeJson::member(root, "data");
    if (!data.isNull() && !data.isObject()) {
        reply.strErrorCode = refusalCode(nType, 0);
        return reply;
    }
    bool ok = true;
    if (data.size() > 0) {
        if (nType == GetPromotionEnable) {
            const Json::Value &enable = SafeJson::member(data, "enable");
            ok = textOf(data, "requestId", reply.strIconId) && textOf(data, "fileName", reply.strFileName)
                && (enable.isNull() || enable.isBool());
            reply.bIsEnable = SafeJson::asBool(enable);
        } else {
            if (nType != Delete)
                ok = readDataList(data, nType, strCloudPath, strPromotionPath, reply.dataList);
            ok = ok && versionOf(data, reply.strVersion);
        }
    }
    if (!ok) {
        Reply failed;
        failed.nCode = reply.nCode;
        failed.strErrorCode = refusalCode(nType, 0);
        return failed;
    }
    reply.bSucced = true;
    return reply;
}

void HttpCloudEmotion::finish(const HttpResult &result)
{
    Reply reply;
    const QString reader = QLatin1String(kReaderNames[m_nType]);
    // The readers record the reply text itself, masked and capped.
    const QString replyText = LogRedaction::replyExcerpt(result.body, 512);
    switch (result.outcome) {
    case HttpResult::Success:
    case HttpResult::ServerError:
        reply = readReply(m_nType, result.root, m_strCloudPath, m_strPromotionPath);
        if (!reply.strErrorCode.isEmpty())
            recordBusinessError(reply.strErrorCode, replyText);
        if (m_nType == GetPromotionEnable)
            LOG_INFO << "HttpCloudEmotion::resolveCloudPromotionEnableJson nCode:" << reply.nCode
                     << "bIsEnable:" << (reply.bIsEnable ? 1 : 0);
        break;
    case HttpResult::BadReply:
        recordBusinessError(refusalCode(m_nType, 0), replyText);
        LOG_INFO << "HttpCloudEmotion::" << reader << " Error,json解析失败,";
        break;
    case HttpResult::LoginExpired:
        // Only the sign-on holder hears of it; the caller still gets its failure.
        break;
    default:
        if (result.endedByOwnTimer()) {
            // The object's own timer: no reply reached the slot.
            recordBusinessError(QLatin1String(kFailureCodes[m_nType]), QStringLiteral("timeout"));
            break;
        }
        // Any other status, a failed transfer and the session's abort (status 0).
        recordBusinessError(QLatin1String(kFailureCodes[m_nType]), QString::number(result.status));
        LOG_INFO << "HttpCloudEmotion::slot_requestFinished ERROR,云表情操作失败表情,statusCode=" << result.status
                 << ",Type=" << m_nType;
        break;
    }
    emitResult(reply);
}

void HttpCloudEmotion::emitResult(const Reply &reply)
{
    switch (m_nType) {
    case GetList:
        emit signal_getCloudEmotionListFinished(reply.bSucced, reply.nCode, reply.dataList, reply.strVersion);
        break;
    case Add:
        emit signal_addCloudEmotionFinished(reply.bSucced, reply.nCode, reply.dataList, reply.strVersion);
        break;
    case Delete:
        emit signal_deleteCloudEmotionFinished(reply.bSucced, reply.nCode, reply.strVersion);
        break;
    case Reorder:
        emit signal_moveCloudEmotionFinished(reply.bSucced, reply.nCode, reply.dataList, reply.strVersion);
        break;
    case GetPromotionList:
        emit signal_getCloudPromotionEmotionListFinished(reply.bSucced, reply.nCode, reply.dataList, reply.strVersion);
        break;
    default:
        emit signal_getCloudPromotionEnableFinished(reply.bSucced, reply.nCode, reply.bIsEnable, reply.strIconId,
                                                    reply.strFileName);
        break;
    }
}
