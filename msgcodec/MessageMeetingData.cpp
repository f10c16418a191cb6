#include "msgcodec/MessageMeetingData.h"

#include "common/SafeJson.h"

#include <QDateTime>

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
const QString kNoEndTime = QStringLiteral("-1");

// A number given as a JSON integer or as decimal text; nothing taken from
// any other value.
bool takeNumber(const Json::Value &value, int &number)
{
    if (value.isInt()) {
        number = SafeJson::asInt(value);
        return true;
    }
    if (value.isString()) {
        number = SafeJson::asText(value).toInt();
        return true;
    }
    return false;
}

// Milliseconds since the epoch given as decimal text; 0 when not a number.
qint64 millisecondsOf(const Json::Value &root, const char *key)
{
    return SafeJson::getText(root, key).toLongLong();
}

MessageMeetingData::ReadTime localTimeOf(qint64 ms)
{
    MessageMeetingData::ReadTime time;
    time.ms = ms;
    time.text = QDateTime::fromMSecsSinceEpoch(ms).toString(kTimeFormat);
    return time;
}

// A time text as milliseconds: those it was read from while the text is
// unchanged, else the text taken as local time; left out when it is neither.
void writeTime(Json::Value &root, const char *key, const QString &text, const MessageMeetingData::ReadTime &read)
{
    if (!read.text.isEmpty() && text == read.text) {
        root[key] = SafeJson::fromText(QString::number(read.ms));
        return;
    }
    const QDateTime time = QDateTime::fromString(text, kTimeFormat);
    if (time.isValid())
        root[key] = SafeJson::fromText(QString::number(time.toMSecsSinceEpoch()));
}

} // namespace

MessageMeetingData::MessageMeetingData() = default;
MessageMeetingData::MessageMeetingData(const MessageMeetingData &other) = default;
MessageMeetingData &MessageMeetingData::operator=(const MessageMeetingData &other) = default;
MessageMeetingData::~MessageMeetingData() = default;

bool MessageMeetingData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    tp = 2;
    md = 0;
    rt = 0;

    int givenType = 0;
    if (takeNumber(SafeJson::member(root, "tp"), givenType))
        tp = givenType;
    const QString meetingId = SafeJson::getText(root, "mId");
    const QString roomId = SafeJson::getText(root, "rId");
    if (!meetingId.isEmpty() && roomId.isEmpty() && givenType == 2)
        tp = 3;
    takeNumber(SafeJson::member(root, "rt"), rt);
    takeNumber(SafeJson::member(root, "md"), md);

    const bool room = tp == 2;
    id = room ? roomId : meetingId;
    name = SafeJson::getText(root, room ? "rN" : "mN");
    const Json::Value &state = SafeJson::member(root, room ? "rst" : "mst");
    if (!state.isNull())
        status = SafeJson::asInt(state);

    s = SafeJson::getText(root, "s");
    r = SafeJson::getText(root, "r");
    ctr = SafeJson::getText(root, "ctr");
    ctrN = SafeJson::getText(root, "ctrN");

    const qint64 start = millisecondsOf(root, "st");
    if (start > 0) {
        readSt = localTimeOf(start);
        st = readSt.text;
    }
    const qint64 end = millisecondsOf(root, "et");
    if (end > 0) {
        readEt = localTimeOf(end);
        et = readEt.text;
    } else {
        readEt = ReadTime();
        et = kNoEndTime;
    }
    cd = static_cast<int>(SafeJson::getInt64(root, "cd"));
    return true;
}

QString MessageMeetingData::toJson() const
{
    Json::Value root(Json::objectValue);
    const bool room = tp == 2;
    root[room ? "rId" : "mId"] = SafeJson::fromText(id);
    root[room ? "rN" : "mN"] = SafeJson::fromText(name);
    root["tp"] = SafeJson::fromText(QString::number(tp == 3 ? 2 : tp));
    root["rt"] = SafeJson::fromText(QString::number(rt));
    root["md"] = SafeJson::fromText(QString::number(md));
    root["s"] = SafeJson::fromText(s);
    root["r"] = SafeJson::fromText(r);
    root["ctr"] = SafeJson::fromText(ctr);
    root["ctrN"] = SafeJson::fromText(ctrN);
    if (!st.isEmpty())
        writeTime(root, "st", st, readSt);
    if (!et.isEmpty() && et != kNoEndTime)
        writeTime(root, "et", et, readEt);
    return SafeJson::writeCompact(root);
}
