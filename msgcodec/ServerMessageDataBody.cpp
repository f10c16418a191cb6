// The message body reader: one message object of a history reply into a
// ServerMessageData. The keys every message has come first; the type "tp",
// compared as text, then selects one row of the type table.
#include "records/ServerMessageData.h"

#include "common/SafeJson.h"
#include "env/LogLine.h"


namespace {

using Body = ServerMessageData;

// "invitee", "so" or "chs": members with an id, replacing the earlier ones.
void readMembers(MessageDataPartA &notice, const Json::Value &message, const char *key)
{
    const Json::Value &list = SafeJson::member(message, key);
    QList<MessageNoticeMemberData> members;
    const int count = SafeJson::arraySize(list);
    for (int i = 0; i < count; ++i) {
        MessageNoticeMemberData member;
        member.readJson(SafeJson::element(list, i));
        if (!member.id.isEmpty())
            members.append(member);
    }
    notice.members = members;
}

void readAgentPeers(MessageAtData &agent, const Json::Value &message)
{
    const Json::Value &visitor = SafeJson::member(message, "uv");
    agent.uvId = SafeJson::getText(visitor, "id");
    agent.uvN = SafeJson::getText(visitor, "n");
    const Json::Value &staff = SafeJson::member(message, "av");
    agent.avId = SafeJson::getText(staff, "id");
    agent.avN = SafeJson::getText(staff, "n");
}

void readText(Body &b, const Json::Value &m)
{
    b.bar = SafeJson::getBool(m, "bar");
    b.subtp = SafeJson::getInt(m, "subtp");
    b.bd = SafeJson::getText(m, "bd");
    const Json::Value &sc = SafeJson::member(m, "sc");
    if (!sc.isNull())
        b.content.sc = SafeJson::asText(sc);
}

void readGroupText(Body &b, const Json::Value &m)
{
    b.subtp = SafeJson::getInt(m, "subtp");
    b.bd = SafeJson::getText(m, "bd");
    b.ats = SafeJson::getText(m, "ats");
    b.arc = SafeJson::getInt64(m, "arc");
    const Json::Value &tid = SafeJson::member(m, "tid");
    if (!tid.isNull()) {
        b.tid = SafeJson::asText(tid);
        b.tn = SafeJson::getText(m, "tn");
    }
}

void readService(Body &b, const Json::Value &m)
{
    b.subtp = SafeJson::getInt(m, "subtp");
    b.bd = SafeJson::getText(m, "bd");
    b.content.sc = SafeJson::getText(m, "sc");
    b.content.fd = SafeJson::getBool(m, "fd");
    b.content.se = SafeJson::getBool(m, "se");
    b.content.t = SafeJson::getText(m, "tt");
    b.content.srvType = SafeJson::getInt(m, "srv");
    if (b.content.srvType != 0) {
        b.content.businessCode = SafeJson::getText(m, "bc");
        b.content.status = SafeJson::getInt(m, "st");
    }
}

void readRoomCreated(Body &b, const Json::Value &m)
{
    b.notice.sys = SafeJson::getBool(m, "sys");
    b.his = SafeJson::getBool(m, "his");
    readMembers(b.notice, m, "invitee");
    b.notice.in = SafeJson::getBool(m, "in");
}

void readMemberQuit(Body &b, const Json::Value &m)
{
    b.notice.quitId = SafeJson::getText(m, "quitId");
    b.notice.quitNick = SafeJson::getText(m, "quitNick");
}

void readNothing(Body &, const Json::Value &) {}

void readSubject(Body &b, const Json::Value &m)
{
    b.notice.subject = SafeJson::getText(m, "subject");
}

void readOwnerTransfer(Body &b, const Json::Value &m)
{
    b.notice.trId = SafeJson::getText(m, "trId");
    b.notice.trNick = SafeJson::getText(m, "trNick");
}

void readInvited(Body &b, const Json::Value &m)
{
    readMembers(b.notice, m, "invitee");
    b.notice.setShareId(SafeJson::getText(m, "shareId"));
    b.notice.setShareNick(SafeJson::getText(m, "shareNick"));
}

void readQr(Body &b, const Json::Value &m) { b.notice.qr = SafeJson::getBool(m, "qr"); }
void readVld(Body &b, const Json::Value &m) { b.notice.vld = SafeJson::getBool(m, "vld"); }
void readWm(Body &b, const Json::Value &m) { b.notice.wm = SafeJson::getBool(m, "wm"); }
void readChd(Body &b, const Json::Value &m) { b.notice.chd = SafeJson::getBool(m, "chd"); }

void readMembersMoved(Body &b, const Json::Value &m)
{
    b.notice.op = static_cast<qint16>(static_cast<quint16>(SafeJson::getInt(m, "op") & 0xffff));
    readMembers(b.notice, m, "so");
}

void readChannel(Body &b, const Json::Value &m)
{
    if (b.sid.contains(QLatin1String("system")))
        return;
    b.notice.type = b.tp;
    b.notice.chOp = SafeJson::getInt(m, "op");
    b.notice.cht = SafeJson::getInt(m, "cht");
    readMembers(b.notice, m, "chs");
}

void readAgentAccepted(Body &b, const Json::Value &m)
{
    b.agent.kind = 0;
    b.agent.agtId = SafeJson::getText(m, "agtId");
    readAgentPeers(b.agent, m);
}

void readAgentTransferred(Body &b, const Json::Value &m)
{
    b.agent.kind = 1;
    b.agent.agtId = SafeJson::getText(m, "agtId");
    b.agent.wgN = SafeJson::getText(m, "wgN");
    readAgentPeers(b.agent, m);
}

void readAgentClosed(Body &b, const Json::Value &m)
{
    b.agent.kind = 2;
    b.agent.agtId = SafeJson::getText(m, "agtId");
    b.agent.clt = SafeJson::getInt(m, "clt");
}

void readAgentIdle(Body &b, const Json::Value &m)
{
    b.agent.kind = 3;
    b.agent.agtId = SafeJson::getText(m, "agtId");
    b.cdown = SafeJson::getInt(m, "cdown");
    b.idle = SafeJson::getInt(m, "idle");
}

void readSubtypeBody(Body &b, const Json::Value &m)
{
    b.subtp = SafeJson::getInt(m, "subtp");
    b.bd = SafeJson::getText(m, "bd");
}

void readEs(Body &b, const Json::Value &m) { b.notice.es = SafeJson::getBool(m, "es"); }
void readAtAll(Body &b, const Json::Value &m) { b.notice.atAll = SafeJson::getBool(m, "atAll"); }

// One row per message type, in the order they are compared. A notice row
// first stores the type text in notice.type.
struct BodyType
{
    const char *tp;
    bool notice;
    void (*read)(Body &, const Json::Value &);
};

const BodyType kBodyTypes[] = {
    {"1", false, readText},
    {"2", false, readGroupText},
    {"3", false, readService},
    {"101", true, readRoomCreated},
    {"102", true, readMemberQuit},
    {"103", true, readNothing},
    {"104", true, readSubject},
    {"105", true, readOwnerTransfer},
    {"106", true, readInvited},
    {"107", true, readQr},
    {"108", true, readVld},
    {"109", true, readWm},
    {"110", true, readChd},
    {"111", true, readMembersMoved},
    {"112", false, readChannel},
    {"201", false, readAgentAccepted},
    {"202", false, readAgentTransferred},
    {"203", false, readAgentClosed},
    {"204", false, readAgentIdle},
    {"301", false, readSubtypeBody},
    {"302", false, readSubtypeBody},
    {"303", false, readSubtypeBody},
    {"304", false, readSubtypeBody},
    {"305", false, readSubtypeBody},
    {"113", true, readInvited},
    {"114", true, readEs},
    {"115", true, readAtAll},
};

const BodyType *findBodyType(const QString &tp)
{
    for (const BodyType &row : kBodyTypes) {
        if (tp == QLatin1String(row.tp))
            return &row;
    }
    return nullptr;
}

} // namespace

void ServerMessageData::parseMessageBody(const Json::Value &message)
{
    if (!message.isObject()) {
        LOG_WARN << "ServerMessageData::parseMessageBody() a message that is not an object is skipped";
        return;
    }
    tp = QString::number(SafeJson::getInt(message, "tp"));
    sid = SafeJson::getText(message, "sid");
    ctr = SafeJson::getText(message, "ctr");
    ctrRsc = SafeJson::getText(message, "ctrRsc");
    ct = SafeJson::getInt64(message, "ct");
    ctrNn = SafeJson::getText(message, "ctrNn");
    seq = SafeJson::getInt64(message, "seq");
    mid = SafeJson::getText(message, "mid");
    fw = SafeJson::getBool(message, "fw");
    fm = SafeJson::getInt(message, "fm");
    sc = SafeJson::getText(message, "sc");
    rtp = SafeJson::getInt(message, "rtp");

    if (fw) {
        subtp = SafeJson::getInt(message, "subtp");
        bd = SafeJson::getText(message, "bd");
        content.sc = SafeJson::getText(message, "sc");
        content.srvType = 0;
        return;
    }

    const BodyType *row = findBodyType(tp);
    if (!row)
        return;
    if (row->notice)
        notice.type = tp;
    row->read(*this, message);
}
