/*
 * Keeps the state reached through one context object: database workers, server settings, contacts,
 * presences, rooms, service numbers, function switches and loaded modules. Workers are made on
 * first request by creators, which have to be registered beforehand and are kept file-wide, not
 * per context. The workers, the message table names and the presences are guarded by mutexes of
 * their own. Record lookups answer an unknown key with a default record instead of a failure.
 * prepareRequest() rebuilds an outgoing request and adds the sign-on cookie where the address
 * accepts it.
 */
#include "plugin/HostContext.h"

#include <QNetworkCookie>
#include <QNetworkInterface>
#include <QObject>

#include <atomic>

#include "env/CServerSettings.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/CPassportLoginServer.h"

namespace {

// Null means that nothing is registered yet. The atomics let one thread register a creator while
// another asks for a worker.
std::atomic<HostContext::BasicInfoDBOperateThreadCreator> g_basicInfoCreator{nullptr};
std::atomic<HostContext::DBMessageOperateThreadCreator> g_dbMessageCreator{nullptr};
std::atomic<HostContext::DuuDBOperateThreadCreator> g_duuCreator{nullptr};
std::atomic<HostContext::SessionDBOperateThreadCreator> g_sessionCreator{nullptr};
std::atomic<HostContext::AgentDBOperateThreadCreator> g_agentCreator{nullptr};
std::atomic<HostContext::ConnectPoolDeleter> g_connectPoolDeleter{nullptr};

// The stored worker, or a new one from the creator on the first call that
// finds a creator; two threads asking at once get the same worker. A worker
// whose constructor asks for itself again gets null instead of a second one.
template <typename Worker>
Worker *lazyWorker(QRecursiveMutex &mutex, Worker *&member, Worker *(*creator)())
{
    // There is one flag per worker type and thread, so a creator that asks for a different worker
    // still gets it; only a request for the type being made is refused.
    thread_local bool creating = false;
    QMutexLocker locker(&mutex);
    if (!member && creator && !creating) {
        creating = true;
        Worker *created = creator();
        creating = false;
        // The recursive mutex lets the creator's own thread call the setter during construction. A
        // worker stored that way is kept and returned.
        if (!member)
            member = created;
    }
    return member;
}

// Service-code keys of the function types 0 to 54; types 1 and 3 have none.
const char *const kFunctionKeys[] = {
    "WEIBO_TOPIC",                  // 0
    nullptr,                        // 1
    "MUC_FILE_SHARE",               // 2
    nullptr,                        // 3
    "PAN",                          // 4
    "ISERV",                        // 5
    "IAPP",                         // 6
    "VOIP",                         // 7
    "VNC",                          // 8
    "IAPPBOX",                      // 9
    "TOPIC",                        // 10
    "VIDEO",                        // 11
    "BIU_MSG",                      // 12
    "BBS",                          // 13
    "SEND_BLESSINGS",               // 14
    "FACE_ID",                      // 15
    "REPORT_MSG",                   // 16
    "QX-VIDEO-CONFERENCE",          // 17
    "QX-VOICE-CONFERENCE",          // 18
    "MAIL",                         // 19
    "EWP_PORTAL",                   // 20
    "DIRECT_BROADCAST",             // 21
    "DIRECT_BROADCAST_JOIN",        // 22
    "DIRECT_BROADCAST_ORDER",       // 23
    "LIVE_TELECAST",                // 24
    "QX-CALL",                      // 25
    "PULL_BLACK",                   // 26
    "MEETING-NETWORK-CHECK-MY",     // 27
    "MEETING-NETWORK-CHECK-OTHERS", // 28
    "LIVE_TEST_SECOND",             // 29
    "VOICE_QXRM_PC_SHARE",          // 30
    "QX-CALL-JOIN",                 // 31
    "QX-VIDEO-CONFERENCE-JOIN",     // 32
    "QX-VOICE-CONFERENCE-JOIN",     // 33
    "QX_VIDEO_MEETING_BIG_CREATE",  // 34
    "QX_VIDEO_MEETING_BIG_JOIN",    // 35
    "IMPORTANT-VOICE",              // 36
    "IMPORTANT-VOICE-JOIN",         // 37
    "IMPORTANT-VIDEO",              // 38
    "IMPORTANT-VIDEO-JOIN",         // 39
    "FEEDBACK",                     // 40
    "DUU_MSG",                      // 41
    "QX-VOICE-CONFERENCE-ORDER",    // 42
    "IMPORTANT-VOICE-ORDER",        // 43
    "QX-VIDEO-CONFERENCE-ORDER",    // 44
    "IMPORTANT-VIDEO-ORDER",        // 45
    "QX-VIDEO-MEETING-BIG-ORDER",   // 46
    "FEEDBACK_NEW",                 // 47
    "REBROADCAST",                  // 48
    "ZMDOC",                        // 49
    "MEDAL",                        // 50
    "CALENDAR-FUSE",                // 51
    "CALENDAR",                     // 52
    "QXRM-SCREEN-CREATE",           // 53
    "QXRM-SCREEN-JOIN",             // 54
};
constexpr int kFunctionKeyCount = int(sizeof(kFunctionKeys) / sizeof(kFunctionKeys[0]));
// The position in the table is the function type, so a key added or left out would shift those
// after it. The size check catches that, but not two swapped keys.
static_assert(kFunctionKeyCount == 55, "one key per function type 0 to 54");

// The key of a function type; the empty text for a type without one.
QString functionKey(int functionType)
{
    // The range is tested before the table is read. Type 4 gives "PAN"; types 3, -1 and 55 give
    // the empty text.
    if (functionType < 0 || functionType >= kFunctionKeyCount || !kFunctionKeys[functionType])
        return QString();
    return QString::fromLatin1(kFunctionKeys[functionType]);
}

// Stands in for a jid without a stored presence: the jid is filled in and the four state fields
// are 0, so callers need no separate test for a missing entry.
PresenceData absentPresence(const QString &jid)
{
    PresenceData data;
    data.jid = jid;
    data.show = 0;
    data.showAux = 0;
    data.pcState = 0;
    data.pcState2 = 0;
    return data;
}

} // namespace

HostContext::HostContext() = default;
HostContext::~HostContext() = default;

void HostContext::setWorkerCreator(BasicInfoDBOperateThreadCreator creator) { g_basicInfoCreator.store(creator); }
void HostContext::setWorkerCreator(DBMessageOperateThreadCreator creator) { g_dbMessageCreator.store(creator); }
void HostContext::setWorkerCreator(DuuDBOperateThreadCreator creator) { g_duuCreator.store(creator); }
void HostContext::setWorkerCreator(SessionDBOperateThreadCreator creator) { g_sessionCreator.store(creator); }
void HostContext::setWorkerCreator(AgentDBOperateThreadCreator creator) { g_agentCreator.store(creator); }
void HostContext::setConnectPoolDeleter(ConnectPoolDeleter deleter) { g_connectPoolDeleter.store(deleter); }

bool HostContext::serverSettingsFlagA() const
{
    // Without a settings object the getters of this group answer false or 0, and the setters drop
    // the value.
    return m_serverSettings ? m_serverSettings->getFlag1() : false;
}

void HostContext::setServerSettingsFlagA(bool flag)
{
    if (m_serverSettings)
        m_serverSettings->setFlag1(flag);
}

bool HostContext::serverSettingsFlagB() const
{
    return m_serverSettings ? m_serverSettings->getFlag2() : false;
}

void HostContext::setServerSettingsFlagB(bool flag)
{
    if (m_serverSettings)
        m_serverSettings->setFlag2(flag);
}

qint64 HostContext::serverSettingsValueA() const
{
    return m_serverSettings ? m_serverSettings->getValue1() : 0;
}

void HostContext::setServerSettingsValueA(qint64 value)
{
    if (m_serverSettings)
        m_serverSettings->setValue1(value);
}

qint64 HostContext::serverSettingsValueB() const
{
    // Value B is the settings' limit of users per room.
    return m_serverSettings ? m_serverSettings->getRoomMaxUsers() : 0;
}

void HostContext::setServerSettingsValueB(qint64 value)
{
    if (m_serverSettings)
        m_serverSettings->setRoomMaxUsers(value);
}

void HostContext::setMacAddress(const QString &mac)
{
    // The address is stored only if a network interface of this machine reports exactly the same
    // text, letter case included. Otherwise, and for an empty text, the former value stays.
    if (mac.isEmpty())
        return;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QString address = networkInterface.hardwareAddress();
        if (!address.isEmpty() && address == mac) {
            m_macAddress = mac;
            return;
        }
    }
}

void HostContext::deleteAuxObject()
{
    delete m_auxObject;
    // Cleared so that a second call deletes null, which does nothing.
    m_auxObject = nullptr;
}

void HostContext::deleteConnectPool()
{
    if (!m_connectPool)
        return;
    // Without a deleter the member keeps its pointer, so a later call can still free the pool once
    // one is registered.
    const ConnectPoolDeleter deleter = g_connectPoolDeleter.load();
    if (!deleter) {
        LOG_ERROR << "HostContext::deleteConnectPool() ERROR: no deleter registered, the pool is kept";
        return;
    }
    DBConnectPool *pool = m_connectPool;
    // The member is cleared before the deleter runs, so code called from the deleter no longer
    // finds the pool that is being destroyed.
    m_connectPool = nullptr;
    deleter(pool);
}

BasicInfoDBOperateThread *HostContext::basicInfoDBOperateThread()
{
    // The creator is loaded at each call. While none is registered the result is null and nothing
    // is stored, so a request after the registration still makes the worker. The other worker
    // getters work the same way.
    return lazyWorker(m_workerMutex, m_basicInfoDBOperateThread, g_basicInfoCreator.load());
}

void HostContext::setBasicInfoDBOperateThread(BasicInfoDBOperateThread *worker)
{
    // The lock is the one lazyWorker() takes, so a replacement cannot fall in the middle of
    // another thread's creation. The former worker is not deleted here, and setting null lets the
    // next request make a new one.
    QMutexLocker locker(&m_workerMutex);
    m_basicInfoDBOperateThread = worker;
}

DBMessageOperateThread *HostContext::dbMessageOperateThread()
{
    return lazyWorker(m_workerMutex, m_dbMessageOperateThread, g_dbMessageCreator.load());
}

void HostContext::setDBMessageOperateThread(DBMessageOperateThread *worker)
{
    QMutexLocker locker(&m_workerMutex);
    m_dbMessageOperateThread = worker;
}

DuuDBOperateThread *HostContext::duuDBOperateThread()
{
    return lazyWorker(m_workerMutex, m_duuDBOperateThread, g_duuCreator.load());
}

void HostContext::setDuuDBOperateThread(DuuDBOperateThread *worker)
{
    QMutexLocker locker(&m_workerMutex);
    m_duuDBOperateThread = worker;
}

SessionDBOperateThread *HostContext::sessionDBOperateThread()
{
    return lazyWorker(m_workerMutex, m_sessionDBOperateThread, g_sessionCreator.load());
}

void HostContext::setSessionDBOperateThread(SessionDBOperateThread *worker)
{
    QMutexLocker locker(&m_workerMutex);
    m_sessionDBOperateThread = worker;
}

AgentDBOperateThread *HostContext::agentDBOperateThread()
{
    return lazyWorker(m_workerMutex, m_agentDBOperateThread, g_agentCreator.load());
}

void HostContext::setAgentDBOperateThread(AgentDBOperateThread *worker)
{
    QMutexLocker locker(&m_workerMutex);
    m_agentDBOperateThread = worker;
}

bool HostContext::hasMsgTable(const QString &tableName) const
{
    // Both lists of table names, ordinary and agent, share this mutex.
    QMutexLocker locker(&m_msgTablesMutex);
    return m_msgTables.contains(tableName);
}

void HostContext::addMsgTable(const QString &tableName)
{
    QMutexLocker locker(&m_msgTablesMutex);
    // Test and append happen under one lock, so two threads adding the same table leave a single
    // entry.
    if (!m_msgTables.contains(tableName))
        m_msgTables.append(tableName);
}

bool HostContext::hasAgentMsgTable(const QString &tableName) const
{
    QMutexLocker locker(&m_msgTablesMutex);
    return m_agentMsgTables.contains(tableName);
}

void HostContext::addAgentMsgTable(const QString &tableName)
{
    QMutexLocker locker(&m_msgTablesMutex);
    if (!m_agentMsgTables.contains(tableName))
        m_agentMsgTables.append(tableName);
}

void HostContext::clearMsgTables()
{
    // Empties the ordinary names only; the agent tables have their own call.
    QMutexLocker locker(&m_msgTablesMutex);
    m_msgTables.clear();
}

void HostContext::clearAgentMsgTables()
{
    QMutexLocker locker(&m_msgTablesMutex);
    m_agentMsgTables.clear();
}

QString HostContext::keyForListMember(const QString &text) const
{
    // A reverse lookup that searches the lists one after another. If several hold the text, the
    // first one met gives the key; if none does, the result is a null text.
    for (auto it = m_listMapB.cbegin(); it != m_listMapB.cend(); ++it) {
        if (it.value().contains(text))
            return it.key();
    }
    return QString();
}

void HostContext::setStringValue(const QString &key, const QString &value)
{
    m_keyedTexts.insert(key, value);
}

QString HostContext::stringValueWithPrefix(const QString &key) const
{
    // The first character tells whether the key exists: a stored "abc" gives "1abc", a missing key
    // gives "2". A key stored with an empty value gives "1" and so stays distinct from a missing
    // one.
    const auto it = m_keyedTexts.constFind(key);
    if (it == m_keyedTexts.cend())
        return QStringLiteral("2");
    return QStringLiteral("1") + it.value();
}

QMap<QString, FriendData> HostContext::contactsByJids(const QStringList &jids) const
{
    // Each requested jid gets an entry, a default one if the contact is unknown, so a key in the
    // result does not prove that the contact exists. A repeated jid gives one entry.
    QMap<QString, FriendData> result;
    for (const QString &jid : jids)
        result.insert(jid, m_contactMap.value(jid));
    return result;
}

void HostContext::insertFriend(const QString &jid, const FriendData &data)
{
    m_friendMap.insert(jid, data);
}

void HostContext::updateFriendEntry(QString jid, FriendData data)
{
    // Only replaces an entry that is already there; a new friend has to come through
    // insertFriend().
    const auto it = m_friendMap.find(jid);
    if (it != m_friendMap.end())
        it.value() = data;
}

void HostContext::insertExtraFriend(QString jid, FriendData data)
{
    m_extraFriendMap.insert(jid, data);
}

void HostContext::updateExtraFriendEntry(QString jid, FriendData data)
{
    // As with the friend map, an unknown jid is ignored and not added.
    const auto it = m_extraFriendMap.find(jid);
    if (it != m_extraFriendMap.end())
        it.value() = data;
}

void HostContext::removeExtraFriend(const QString &jid)
{
    // An empty jid means the whole map, so a caller that wants to remove one entry must make sure
    // its jid is filled.
    if (jid.isEmpty())
        m_extraFriendMap.clear();
    else
        m_extraFriendMap.remove(jid);
}

PresenceData HostContext::presence(const QString &jid) const
{
    // The result is a copy made under the lock, so it stays valid when another thread replaces the
    // map.
    QMutexLocker locker(&m_presenceMutex);
    const auto it = m_presenceMap.constFind(jid);
    return it != m_presenceMap.cend() ? it.value() : absentPresence(jid);
}

QMap<QString, PresenceData> HostContext::presencesByJids(const QStringList &jids) const
{
    // One lock spans the whole loop, so the presences in the result all come from the same state
    // of the map. Unknown jids are included with the absent values.
    QMutexLocker locker(&m_presenceMutex);
    QMap<QString, PresenceData> result;
    for (const QString &jid : jids) {
        const auto it = m_presenceMap.constFind(jid);
        result.insert(jid, it != m_presenceMap.cend() ? it.value() : absentPresence(jid));
    }
    return result;
}

void HostContext::setPresences(QMap<QString, PresenceData> map)
{
    QMutexLocker locker(&m_presenceMutex);
    // Replaces the whole map: a jid missing from the new one counts as absent from then on. Rooms
    // and service numbers are merged instead.
    m_presenceMap = map;
}

void HostContext::clearPresences()
{
    QMutexLocker locker(&m_presenceMutex);
    m_presenceMap.clear();
}

MucData HostContext::room(const QString &roomJid) const
{
    return m_roomMap.value(roomJid);
}

QMap<QString, MucData> HostContext::roomsByJids(const QStringList &jids) const
{
    // Unknown rooms appear with a default record, as the contacts do in contactsByJids().
    QMap<QString, MucData> result;
    for (const QString &jid : jids)
        result.insert(jid, m_roomMap.value(jid));
    return result;
}

void HostContext::setRooms(QMap<QString, MucData> rooms)
{
    // Merges: rooms with the same jid are overwritten and the others stay. Passing an empty map
    // changes nothing.
    for (auto it = rooms.cbegin(); it != rooms.cend(); ++it)
        m_roomMap.insert(it.key(), it.value());
}

void HostContext::updateRoom(const QString &roomJid)
{
    const auto it = m_roomMap.find(roomJid);
    if (it == m_roomMap.end())
        return;
    // Marks the room as no longer existing and the user as no member, but keeps the record and its
    // other fields, so room() still finds them. An unknown room is not added.
    MucData copy = it.value();
    copy.isExist = false;
    copy.isMember = false;
    it.value() = copy;
}

QMap<QString, CServiceNumData> HostContext::serviceNumsByCodes(const QStringList &codes) const
{
    // Codes without a record get a default one under their key.
    QMap<QString, CServiceNumData> result;
    for (const QString &code : codes)
        result.insert(code, m_serviceNumMap.value(code));
    return result;
}

void HostContext::setServiceNums(QMap<QString, CServiceNumData> serviceNums)
{
    // Merges like setRooms(); a single service number is taken out only by removeServiceNum().
    for (auto it = serviceNums.cbegin(); it != serviceNums.cend(); ++it)
        m_serviceNumMap.insert(it.key(), it.value());
}

void HostContext::removeServiceNum(const QString &code)
{
    m_serviceNumMap.remove(code);
}

bool HostContext::isFunctionOpen(int functionType) const
{
    // Until the switches have arrived each function counts as open. Afterwards the presence of the
    // key decides, whatever its value: type 4 is open exactly when "PAN" is in the map.
    if (!m_functionSwitchesLoaded)
        return true;
    return m_functionSwitches.contains(functionKey(functionType));
}

QString HostContext::functionValue(int functionType) const
{
    // Gives an empty text for a missing switch, also before the switches are loaded, when
    // isFunctionOpen() still answers true.
    return m_functionSwitches.value(functionKey(functionType));
}

QString HostContext::fileSizeLimit(int sizeType) const
{
    QString key;
    QString fallback;
    // Type 1 reads "MUC_FILE_SIZE" with "5" as the fallback, type 3 reads "PAN_SIZE" with "20". A
    // delivered value wins over the fallback: with PAN_SIZE at "50", type 3 gives "50".
    if (sizeType == 1) {
        key = QStringLiteral("MUC_FILE_SIZE");
        fallback = QStringLiteral("5");
    } else if (sizeType == 3) {
        key = QStringLiteral("PAN_SIZE");
        fallback = QStringLiteral("20");
    }
    const auto it = m_functionSwitches.constFind(key);
    return it != m_functionSwitches.cend() ? it.value() : fallback;
}

void HostContext::setFunctionSwitches(QMap<QString, QString> switches)
{
    m_functionSwitches = switches;
    // Set even for an empty map, which therefore closes type 4 and the other keyed functions
    // instead of leaving them open as before loading.
    m_functionSwitchesLoaded = true;
}

bool HostContext::isModuleLoaded(const QString &guid) const
{
    return m_loadedModules.contains(guid);
}

void HostContext::setModuleLoaded(const QString &guid, bool loaded)
{
    if (loaded) {
        // Each id is held at most once, which is why removing one occurrence is enough to mark the
        // module as unloaded.
        if (!m_loadedModules.contains(guid))
            m_loadedModules.append(guid);
    } else {
        m_loadedModules.removeOne(guid);
    }
}

QNetworkRequest HostContext::prepareRequest(const QNetworkRequest &request) const
{
    // Built from an empty request: only the headers passed by the loop, the address and what is
    // set below travel. Attributes and other settings of the caller's request are not carried
    // over.
    QNetworkRequest prepared;
    const QList<QByteArray> names = request.rawHeaderList();
    for (const QByteArray &name : names) {
        // Header names are case-insensitive: a caller's authorization never travels,
        // nor a cookie of its own; only the one below does.
        if (name.compare(QByteArrayLiteral("Authorization"), Qt::CaseInsensitive) == 0
            || name.compare(QByteArrayLiteral("Cookie"), Qt::CaseInsensitive) == 0)
            continue;
        prepared.setRawHeader(name, request.rawHeader(name));
    }
    // The cookie depends on the target address, so the authentication id goes only to addresses
    // that ServerUrls accepts.
    if (ServerUrls::acceptsSignOnCookie(request.url())) {
        // Without a login server the id is empty, and the cookie is still sent with an empty
        // value.
        const QString authId = m_passportLoginServer ? m_passportLoginServer->getAuthId() : QString();
        const QList<QNetworkCookie> cookies{QNetworkCookie(QByteArrayLiteral("imAuthId"), authId.toLatin1())};
        prepared.setHeader(QNetworkRequest::CookieHeader, QVariant::fromValue(cookies));
    }
    // Allows HTTP/2 for the request; whether it is used depends on what the server agrees to.
    prepared.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    prepared.setUrl(request.url());
    return prepared;
}
