// The message body reader: one message object of a history reply into a
// ServerMessageData. The keys every message has come first; the type "tp",
// compared as text, then selects one row of the type table.
#include "records/ServerMessageData.h"

#include "common/SafeJson.h"
#include "env/LogLine.h"

namespace {

// Every key a message body may carry. The members of a message are found in
// one walk over it (a history page holds thousands of messages).
enum Key {
    // The order must match the texts in bodyKeys, because a key's number is its position there:
    // kTp is 0 for "tp", kSid is 1 for "sid". A new key goes to the same place in both lists.
    kTp, kSid, kCtr, kCtrRsc, kCt, kCtrNn, kSeq, kMid, kFw, kFm, kSc, kRtp,
    kSubtp, kBd, kBar, kAts, kArc, kTid, kTn, kFd, kSe, kTt, kSrv, kBc, kSt,
    kSys, kHis, kInvitee, kIn, kQuitId, kQuitNick, kSubject, kTrId, kTrNick, kShareId, kShareNick,
    kQr, kVld, kWm, kChd, kOp, kSo, kCht, kChs, kEs, kAtAll,
    kAgtId, kWgN, kUv, kAv, kClt, kCdown, kIdle,
    // The count of the keys above, not a key; it sizes Members::values, so it has to stay last.
    kKeyCount
};

const SafeJson::MemberTable &bodyKeys()
{
    // Built on the first call and reused for every later message.
    static const SafeJson::MemberTable table{
        "tp", "sid", "ctr", "ctrRsc", "ct", "ctrNn", "seq", "mid", "fw", "fm", "sc", "rtp",
        "subtp", "bd", "bar", "ats", "arc", "tid", "tn", "fd", "se", "tt", "srv", "bc", "st",
        "sys", "his", "invitee", "in", "quitId", "quitNick", "subject", "trId", "trNick", "shareId", "shareNick",
        "qr", "vld", "wm", "chd", "op", "so", "cht", "chs", "es", "atAll",
        "agtId", "wgN", "uv", "av", "clt", "cdown", "idle"};
    return table;
}

// The members of one message by key.
struct Members
{
    // Pointers, not copies, so the message must outlive this object. The array starts
    // uninitialised and the accessors follow it without a check: collect has to run first and set
    // every entry, also those of absent keys.
    const Json::Value *values[kKeyCount];

    const Json::Value &operator[](Key key) const { return *values[key]; }
    QString text(Key key) const { return SafeJson::asText(*values[key]); }
    int integer(Key key) const { return SafeJson::asInt(*values[key]); }
    qint64 integer64(Key key) const { return SafeJson::asInt64(*values[key]); }
    bool flag(Key key) const { return SafeJson::asBool(*values[key]); }
};

using Body = ServerMessageData;

// "invitee", "so" or "chs": members with an id, replacing the earlier ones.
void readMembers(MessageDataPartA &notice, const Json::Value &list)
{
    // Filled aside and assigned at the end, so a list without usable entries clears the members of
    // an earlier read.
    QList<MessageNoticeMemberData> members;
    const int count = SafeJson::arraySize(list);
    for (int i = 0; i < count; ++i) {
        MessageNoticeMemberData member;
        member.readJson(SafeJson::element(list, i));
        // An entry without an id is dropped: three entries, one of them without an id, give two
        // members.
        if (!member.id.isEmpty())
            members.append(member);
    }
    notice.members = members;
}

// Used by types 201 and 202 only; 203 and 204 leave these four fields as they were.
void readAgentPeers(MessageAtData &agent, const Members &m)
{
    agent.uvId = SafeJson::getText(m[kUv], "id");
    agent.uvN = SafeJson::getText(m[kUv], "n");
    agent.avId = SafeJson::getText(m[kAv], "id");
    agent.avN = SafeJson::getText(m[kAv], "n");
}

void readText(Body &b, const Members &m)
{
    b.bar = m.flag(kBar);
    b.subtp = m.integer(kSubtp);
    b.bd = m.text(kBd);
    // Without an "sc" member the earlier content.sc stays, while the record's own sc has already
    // been set by parseMessageBody.
    if (!m[kSc].isNull())
        b.content.sc = m.text(kSc);
}

void readGroupText(Body &b, const Members &m)
{
    b.subtp = m.integer(kSubtp);
    b.bd = m.text(kBd);
    b.ats = m.text(kAts);
    b.arc = m.integer64(kArc);
    // tn depends on tid: a "tn" that comes without a "tid" is not taken.
    if (!m[kTid].isNull()) {
        b.tid = m.text(kTid);
        b.tn = m.text(kTn);
    }
}

void readService(Body &b, const Members &m)
{
    b.subtp = m.integer(kSubtp);
    b.bd = m.text(kBd);
    b.content.sc = m.text(kSc);
    b.content.fd = m.flag(kFd);
    b.content.se = m.flag(kSe);
    b.content.t = m.text(kTt);
    b.content.srvType = m.integer(kSrv);
    // With srvType 0 these two members are not looked at and the record keeps its earlier values.
    if (b.content.srvType != 0) {
        b.content.businessCode = m.text(kBc);
        b.content.status = m.integer(kSt);
    }
}

void readRoomCreated(Body &b, const Members &m)
{
    b.notice.sys = m.flag(kSys);
    b.his = m.flag(kHis);
    readMembers(b.notice, m[kInvitee]);
    b.notice.in = m.flag(kIn);
}

void readMemberQuit(Body &b, const Members &m)
{
    b.notice.quitId = m.text(kQuitId);
    b.notice.quitNick = m.text(kQuitNick);
}

// Type 103 carries nothing of its own; an empty reader still lets its row set notice.type and
// spares the caller a null check.
void readNothing(Body &, const Members &) {}

void readSubject(Body &b, const Members &m)
{
    b.notice.subject = m.text(kSubject);
}

void readOwnerTransfer(Body &b, const Members &m)
{
    b.notice.trId = m.text(kTrId);
    b.notice.trNick = m.text(kTrNick);
}

// Serves types 106 and 113, which are told apart afterwards by notice.type.
void readInvited(Body &b, const Members &m)
{
    readMembers(b.notice, m[kInvitee]);
    b.notice.setShareId(m.text(kShareId));
    b.notice.setShareNick(m.text(kShareNick));
}

void readQr(Body &b, const Members &m) { b.notice.qr = m.flag(kQr); }
void readVld(Body &b, const Members &m) { b.notice.vld = m.flag(kVld); }
void readWm(Body &b, const Members &m) { b.notice.wm = m.flag(kWm); }
void readChd(Body &b, const Members &m) { b.notice.chd = m.flag(kChd); }

void readMembersMoved(Body &b, const Members &m)
{
    // Keeps the low 16 bits as a signed number: 65538 becomes 2 and 65535 becomes -1.
    b.notice.op = static_cast<qint16>(static_cast<quint16>(m.integer(kOp) & 0xffff));
    readMembers(b.notice, m[kSo]);
}

void readChannel(Body &b, const Members &m)
{
    // A sid with "system" anywhere in it, in this case only, leaves the notice untouched. The row
    // of 112 is not marked as a notice for this reason: parseMessageBody would otherwise store the
    // type before this check.
    if (b.sid.contains(QLatin1String("system")))
        return;
    b.notice.type = b.tp;
    // The same "op" key as in readMembersMoved, but kept in another field and at full int width.
    b.notice.chOp = m.integer(kOp);
    b.notice.cht = m.integer(kCht);
    readMembers(b.notice, m[kChs]);
}

void readAgentAccepted(Body &b, const Members &m)
{
    // kind tells the four agent types apart: 0 for 201, 1 for 202, 2 for 203 and 3 for 204. Fields
    // that a type does not carry are not cleared.
    b.agent.kind = 0;
    b.agent.agtId = m.text(kAgtId);
    readAgentPeers(b.agent, m);
}

void readAgentTransferred(Body &b, const Members &m)
{
    b.agent.kind = 1;
    b.agent.agtId = m.text(kAgtId);
    b.agent.wgN = m.text(kWgN);
    readAgentPeers(b.agent, m);
}

void readAgentClosed(Body &b, const Members &m)
{
    b.agent.kind = 2;
    b.agent.agtId = m.text(kAgtId);
    b.agent.clt = m.integer(kClt);
}

void readAgentIdle(Body &b, const Members &m)
{
    b.agent.kind = 3;
    b.agent.agtId = m.text(kAgtId);
    // cdown and idle belong to the message itself, not to its agent part.
    b.cdown = m.integer(kCdown);
    b.idle = m.integer(kIdle);
}

// Shared by types 301 to 305, which differ only in tp once read.
void readSubtypeBody(Body &b, const Members &m)
{
    b.subtp = m.integer(kSubtp);
    b.bd = m.text(kBd);
}

void readEs(Body &b, const Members &m) { b.notice.es = m.flag(kEs); }
void readAtAll(Body &b, const Members &m) { b.notice.atAll = m.flag(kAtAll); }

// One row per message type, in the order they are compared. A notice row
// first stores the type text in notice.type.
struct BodyType
{
    const char *tp;
    bool notice;
    void (*read)(Body &, const Members &);
};

// No type text occurs twice, so the order changes only the number of comparisons, not the result.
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

// Compares whole texts, so "1" does not match "101". The row returned lives in the constant table;
// null means an unknown type.
const BodyType *findBodyType(const QString &tp)
{
    for (const BodyType &row : kBodyTypes) {
        if (tp == QLatin1String(row.tp))
            return &row;
    }
    return nullptr;
}

} // namespace

// Sets the common fields, then takes either the short path for fw or the type's row. Nothing is
// reset beforehand, so a record reused for a second message keeps the fields that the second type
// does not set.
void ServerMessageData::parseMessageBody(const Json::Value &message)
{
    if (!message.isObject()) {
        LOG_WARN << "ServerMessageData::parseMessageBody() a message that is not an object is skipped";
        return;
    }
    Members m;
    bodyKeys().collect(message, m.values);

    // Going through an integer gives the plain decimal form that the table holds: the number 101
    // becomes "101".
    tp = QString::number(m.integer(kTp));
    sid = m.text(kSid);
    ctr = m.text(kCtr);
    ctrRsc = m.text(kCtrRsc);
    ct = m.integer64(kCt);
    ctrNn = m.text(kCtrNn);
    seq = m.integer64(kSeq);
    mid = m.text(kMid);
    fw = m.flag(kFw);
    fm = m.integer(kFm);
    sc = m.text(kSc);
    rtp = m.integer(kRtp);

    // With fw set the type is not looked up: even a 101 gets only subtp, bd and content.sc, and
    // its notice stays as it was. srvType is put back to 0 so that no earlier service type
    // remains.
    if (fw) {
        subtp = m.integer(kSubtp);
        bd = m.text(kBd);
        content.sc = m.text(kSc);
        content.srvType = 0;
        return;
    }

    const BodyType *row = findBodyType(tp);
    // An unknown type is no error: the common fields stay set and the type's own members are
    // ignored.
    if (!row)
        return;
    // Stored before the row's reader runs, so the reader can rely on it.
    if (row->notice)
        notice.type = tp;
    row->read(*this, m);
}
