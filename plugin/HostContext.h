#pragma once
// The host application's context object: the signed-on account and its folders,
// the databases and their workers, the logger, the in-memory roster, room,
// presence and service-number tables, the server's function switches and limits,
// the emoticon tables and the loaded modules. The host creates, fills and owns it;
// the module reaches it through CommonFun::getHostContext and the forwarders.

#include <QList>
#include <QMap>
#include <QMutex>
#include <QNetworkRequest>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include "records/CServiceNumData.h"
#include "records/FriendData.h"
#include "records/HostAccountData.h"
#include "records/HostFlagTextsData.h"
#include "records/HostIntTextsData.h"
#include "records/HostTextsData.h"
#include "records/MucData.h"
#include "records/PresenceData.h"
#include "records/ThemeData.h"

class AgentDBOperateThread;
class BasicInfoDBOperateThread;
class CLogThread;
class CModifyConfigFile;
class CMonitorLogger;
class CPassportLoginServer;
class CServerSettings;
struct CurrentAccount;
class DBConnectPool;
class DBMessageOperateThread;
class DuuDBOperateThread;
class LogFileWriter;
class QFont;
class QObject;
class QSqlDatabase;
class SessionDBOperateThread;
class UserConfig;

class HostContext
{
public:
    HostContext();
    ~HostContext();
    HostContext(const HostContext &) = delete;
    HostContext &operator=(const HostContext &) = delete;

    // How the database code makes each worker and frees the connection pool. A
    // worker accessor creates its worker once through the registered creator;
    // without one it only returns what its setter stored.
    using BasicInfoDBOperateThreadCreator = BasicInfoDBOperateThread *(*)();
    using DBMessageOperateThreadCreator = DBMessageOperateThread *(*)();
    using DuuDBOperateThreadCreator = DuuDBOperateThread *(*)();
    using SessionDBOperateThreadCreator = SessionDBOperateThread *(*)();
    using AgentDBOperateThreadCreator = AgentDBOperateThread *(*)();
    using ConnectPoolDeleter = void (*)(DBConnectPool *);
    static void setWorkerCreator(BasicInfoDBOperateThreadCreator creator);
    static void setWorkerCreator(DBMessageOperateThreadCreator creator);
    static void setWorkerCreator(DuuDBOperateThreadCreator creator);
    static void setWorkerCreator(SessionDBOperateThreadCreator creator);
    static void setWorkerCreator(AgentDBOperateThreadCreator creator);
    static void setConnectPoolDeleter(ConnectPoolDeleter deleter);

    // Host objects (never owned by the context).
    QObject *hostHandle() const { return m_hostHandle; }
    void setHostHandle(QObject *handle) { m_hostHandle = handle; }
    LogFileWriter *logWriter() const { return m_logWriter; }
    void setLogWriter(LogFileWriter *writer) { m_logWriter = writer; }
    CLogThread *logThread() const { return m_logThread; }
    void setLogThread(CLogThread *thread) { m_logThread = thread; }
    int iconFontId() const { return m_iconFontId; }
    void setIconFontId(int id) { m_iconFontId = id; }
    CMonitorLogger *monitorLogger() const { return m_monitorLogger; }
    void setMonitorLogger(CMonitorLogger *logger) { m_monitorLogger = logger; }
    CPassportLoginServer *passportLoginServer() const { return m_passportLoginServer; }
    void setPassportLoginServer(CPassportLoginServer *server) { m_passportLoginServer = server; }
    // The request that is actually sent for a built one: the same URL, every raw
    // header except "Authorization" and "Cookie", HTTP/2 allowed, and the single
    // cookie "imAuthId" with the sign-on holder's id (empty when none is known).
    // The cookie goes only to the client's own service hosts over https (plain
    // http only on the loopback interface); any other request carries no cookie.
    QNetworkRequest prepareRequest(const QNetworkRequest &request) const;
    CModifyConfigFile *configFileWriter() const { return m_configFileWriter; }
    void setConfigFileWriter(CModifyConfigFile *writer) { m_configFileWriter = writer; }
    QFont *iconFont() const { return m_iconFont; }
    void setIconFont(QFont *font) { m_iconFont = font; }

    // Server settings; false, 0 or nothing while no settings object is stored.
    CServerSettings *serverSettings() const { return m_serverSettings; }
    void setServerSettings(CServerSettings *settings) { m_serverSettings = settings; }
    bool serverSettingsFlagA() const;
    void setServerSettingsFlagA(bool flag);
    bool serverSettingsFlagB() const;
    void setServerSettingsFlagB(bool flag);
    qint64 serverSettingsValueA() const;
    void setServerSettingsValueA(qint64 value);
    qint64 serverSettingsValueB() const;
    void setServerSettingsValueB(qint64 value);

    // The account and its folders.
    ThemeData themeData() const { return m_themeData; }
    void setThemeData(ThemeData data) { m_themeData = data; }
    CurrentAccount *currentAccount() const { return m_currentAccount; }
    void setCurrentAccount(CurrentAccount *account) { m_currentAccount = account; }
    UserConfig *userFolders() const { return m_userFolders; }
    void setUserFolders(UserConfig *folders) { m_userFolders = folders; }
    MyProfileData myProfile() const { return m_myProfile; }
    void setMyProfile(MyProfileData profile) { m_myProfile = profile; }
    QString macAddress() const { return m_macAddress; }
    void setMacAddress(const QString &mac);

    // Spare host values.
    void *pointerA() const { return m_pointerA; }
    void setPointerA(void *pointer) { m_pointerA = pointer; }
    void *pointerB() const { return m_pointerB; }
    void setPointerB(void *pointer) { m_pointerB = pointer; }
    void *pointerC() const { return m_pointerC; }
    void setPointerC(void *pointer) { m_pointerC = pointer; }
    qint32 pointerD() const { return m_pointerD; }
    void setPointerD(qint32 value) { m_pointerD = value; }
    QString textA() const { return m_textA; }
    void setTextA(const QString &text) { m_textA = text; }
    QString textB() const { return m_textB; }
    void setTextB(const QString &text) { m_textB = text; }
    QString textC() const { return m_textC; }
    void setTextC(const QString &text) { m_textC = text; }
    QString textD() const { return m_textD; }
    void setTextD(const QString &text) { m_textD = text; }
    QString textE() const { return m_textE; }
    void setTextE(const QString &text) { m_textE = text; }
    qint64 valueA() const { return m_valueA; }
    void setValueA(qint64 value) { m_valueA = value; }
    qint64 valueB() const { return m_valueB; }
    void setValueB(qint64 value) { m_valueB = value; }

    // Databases, the connection pool and the workers.
    QSqlDatabase *basicInfoDatabase() const { return m_basicInfoDb; }
    void setBasicInfoDatabase(QSqlDatabase *db) { m_basicInfoDb = db; }
    QSqlDatabase *msgRecordDatabase() const { return m_msgRecordDb; }
    void setMsgRecordDatabase(QSqlDatabase *db) { m_msgRecordDb = db; }
    QSqlDatabase *userInfoDatabase() const { return m_userInfoDb; }
    void setUserInfoDatabase(QSqlDatabase *db) { m_userInfoDb = db; }
    QSqlDatabase *agentDatabase() const { return m_agentDb; }
    void setAgentDatabase(QSqlDatabase *db) { m_agentDb = db; }
    QSqlDatabase *duuDatabase() const { return m_duuDb; }
    void setDuuDatabase(QSqlDatabase *db) { m_duuDb = db; }
    QSqlDatabase *sessionDatabase() const { return m_sessionDb; }
    void setSessionDatabase(QSqlDatabase *db) { m_sessionDb = db; }
    QObject *auxObject() const { return m_auxObject; }
    void setAuxObject(QObject *object) { m_auxObject = object; }
    void deleteAuxObject();
    DBConnectPool *connectPool() const { return m_connectPool; }
    void setConnectPool(DBConnectPool *pool) { m_connectPool = pool; }
    // Frees the pool through the registered deleter. Call it only after every
    // database worker has stopped: their threads hold connections of the pool.
    void deleteConnectPool();

    BasicInfoDBOperateThread *basicInfoDBOperateThread();
    void setBasicInfoDBOperateThread(BasicInfoDBOperateThread *worker);
    DBMessageOperateThread *dbMessageOperateThread();
    void setDBMessageOperateThread(DBMessageOperateThread *worker);
    DuuDBOperateThread *duuDBOperateThread();
    void setDuuDBOperateThread(DuuDBOperateThread *worker);
    SessionDBOperateThread *sessionDBOperateThread();
    void setSessionDBOperateThread(SessionDBOperateThread *worker);
    AgentDBOperateThread *agentDBOperateThread();
    void setAgentDBOperateThread(AgentDBOperateThread *worker);

    // Names of the message tables known to exist; safe from any thread.
    bool hasMsgTable(const QString &tableName) const;
    void addMsgTable(const QString &tableName);
    bool hasAgentMsgTable(const QString &tableName) const;
    void addAgentMsgTable(const QString &tableName);
    // Forget the names when their database file closes or another one opens.
    void clearMsgTables();
    void clearAgentMsgTables();

    // Plain lists and maps of the host.
    QList<qint32> intList() const { return m_intList; }
    void setIntList(QList<qint32> list) { m_intList = list; }
    QList<ThemeData> themeList() const { return m_themeList; }
    void setThemeList(QList<ThemeData> list) { m_themeList = list; }
    QList<HostTextsData> accountTextRecords() const { return m_accountTextRecords; }
    void setAccountTextRecords(QList<HostTextsData> list) { m_accountTextRecords = list; }
    QStringList stringList() const { return m_stringList; }
    void appendString(const QString &text) { m_stringList.append(text); }
    QMap<QString, QList<HostIntTextsData>> recordListMap() const { return m_recordListMap; }
    void setRecordListMap(QMap<QString, QList<HostIntTextsData>> map) { m_recordListMap = map; }
    QMap<QString, HostIntTextsData> itemMapA() const { return m_itemMapA; }
    void setItemMapA(QMap<QString, HostIntTextsData> map) { m_itemMapA = map; }
    QMap<QString, HostIntTextsData> itemMapB() const { return m_itemMapB; }
    void setItemMapB(QMap<QString, HostIntTextsData> map) { m_itemMapB = map; }
    QMap<QString, QString> textMapA() const { return m_textMapA; }
    void setTextMapA(QMap<QString, QString> map) { m_textMapA = map; }
    QMap<QString, QStringList> listMapA() const { return m_listMapA; }
    void setListMapA(QMap<QString, QStringList> map) { m_listMapA = map; }
    QMap<QString, QString> auxiliaryMap() const { return m_auxiliaryMap; }
    void setAuxiliaryMap(QMap<QString, QString> map) { m_auxiliaryMap = map; }
    QMap<QString, QString> textMapB() const { return m_textMapB; }
    void setTextMapB(QMap<QString, QString> map) { m_textMapB = map; }
    QList<HostAccountData> extraList() const { return m_extraList; }
    void setExtraList(QList<HostAccountData> list) { m_extraList = list; }
    QMap<QString, QStringList> listMapB() const { return m_listMapB; }
    void setListMapB(QMap<QString, QStringList> map) { m_listMapB = map; }
    // The first key of listMapB whose list holds the text; empty when none does.
    QString keyForListMember(const QString &text) const;
    QList<HostFlagTextsData> extraData() const { return m_extraData; }
    void setExtraData(QList<HostFlagTextsData> list) { m_extraData = list; }

    // Keyed texts: "2" for an absent key, else "1" followed by the stored text.
    void setStringValue(const QString &key, const QString &value);
    QString stringValueWithPrefix(const QString &key) const;
    void setKeyedTexts(QMap<QString, QString> map) { m_keyedTexts = map; }

    // Contacts.
    QMap<QString, FriendData> contactMap() const { return m_contactMap; }
    void setContactMap(QMap<QString, FriendData> map) { m_contactMap = map; }
    QMap<QString, FriendData> contactsByJids(const QStringList &jids) const;
    QMap<QString, FriendData> friendMap() const { return m_friendMap; }
    void insertFriend(const QString &jid, const FriendData &data);
    void updateFriendEntry(QString jid, FriendData data);
    QMap<QString, FriendData> extraFriendMap() const { return m_extraFriendMap; }
    void setExtraFriendMap(QMap<QString, FriendData> map) { m_extraFriendMap = map; }
    void insertExtraFriend(QString jid, FriendData data);
    void updateExtraFriendEntry(QString jid, FriendData data);
    // Removes the jid's entry; an empty jid empties the whole map.
    void removeExtraFriend(const QString &jid);

    // Presence; every operation holds the presence mutex.
    PresenceData presence(const QString &jid) const;
    QMap<QString, PresenceData> presencesByJids(const QStringList &jids) const;
    void setPresences(QMap<QString, PresenceData> map);
    void clearPresences();

    // Rooms and service numbers.
    QMap<QString, MucData> roomMap() const { return m_roomMap; }
    MucData room(const QString &roomJid) const;
    QMap<QString, MucData> roomsByJids(const QStringList &jids) const;
    void setRooms(QMap<QString, MucData> rooms);
    void updateRoom(const QString &roomJid);
    QMap<QString, CServiceNumData> serviceNumMap() const { return m_serviceNumMap; }
    QMap<QString, CServiceNumData> serviceNumsByCodes(const QStringList &codes) const;
    void setServiceNums(QMap<QString, CServiceNumData> serviceNums);
    void removeServiceNum(const QString &code);

    // Emoticon tables.
    QMap<QString, QString> emoticons() const { return m_emoticons; }
    void setEmoticons(QMap<QString, QString> map) { m_emoticons = map; }
    QMap<QString, QString> emoticonsSecondary() const { return m_emoticonsSecondary; }
    void setEmoticonsSecondary(QMap<QString, QString> map) { m_emoticonsSecondary = map; }
    QMap<int, QString> emoticonTable() const { return m_emoticonTable; }
    void setEmoticonTable(QMap<int, QString> map) { m_emoticonTable = map; }
    QMap<QString, int> emoticonCodeMap() const { return m_emoticonCodeMap; }
    void setEmoticonCodeMap(QMap<QString, int> map) { m_emoticonCodeMap = map; }

    // Function switches: every function counts as open until the server's
    // switches arrive; then a function is open when its key is present.
    bool isFunctionOpen(int functionType) const;
    QString functionValue(int functionType) const;
    QString fileSizeLimit(int sizeType) const;
    void setFunctionSwitches(QMap<QString, QString> switches);

    // Limits, flags and options.
    qint64 limit100() const { return m_limit100; }
    void setLimit100(qint64 value) { m_limit100 = value; }
    qint64 limit32() const { return m_limit32; }
    void setLimit32(qint64 value) { m_limit32 = value; }
    qint64 limit8() const { return m_limit8; }
    void setLimit8(qint64 value) { m_limit8 = value; }
    qint64 limit16() const { return m_limit16; }
    void setLimit16(qint64 value) { m_limit16 = value; }
    qint64 limitExtra() const { return m_limitExtra; }
    void setLimitExtra(qint64 value) { m_limitExtra = value; }
    qint64 limit50() const { return m_limit50; }
    void setLimit50(qint64 value) { m_limit50 = value; }
    bool contextFlag() const { return m_contextFlag; }
    void setContextFlag(bool flag) { m_contextFlag = flag; }
    bool optionFlagA() const { return m_optionFlagA; }
    void setOptionFlagA(bool flag) { m_optionFlagA = flag; }
    bool optionFlagB() const { return m_optionFlagB; }
    void setOptionFlagB(bool flag) { m_optionFlagB = flag; }
    int optionValue() const { return m_optionValue; }
    void setOptionValue(int value) { m_optionValue = value; }

    // Environment and loaded modules.
    int environment() const { return m_environment; }
    void setEnvironment(int environment) { m_environment = environment; }
    bool isModuleLoaded(const QString &guid) const;
    void setModuleLoaded(const QString &guid, bool loaded);

private:
    QObject *m_hostHandle = nullptr;
    LogFileWriter *m_logWriter = nullptr;
    CLogThread *m_logThread = nullptr;
    int m_iconFontId = 0;
    CMonitorLogger *m_monitorLogger = nullptr;
    CServerSettings *m_serverSettings = nullptr;
    CPassportLoginServer *m_passportLoginServer = nullptr;
    ThemeData m_themeData;
    CurrentAccount *m_currentAccount = nullptr;
    UserConfig *m_userFolders = nullptr;
    void *m_pointerA = nullptr;
    QSqlDatabase *m_basicInfoDb = nullptr;
    void *m_pointerB = nullptr;
    QSqlDatabase *m_msgRecordDb = nullptr;
    void *m_pointerC = nullptr;
    QSqlDatabase *m_userInfoDb = nullptr;
    QObject *m_auxObject = nullptr;
    DBConnectPool *m_connectPool = nullptr;
    QList<qint32> m_intList;
    QSqlDatabase *m_agentDb = nullptr;
    QSqlDatabase *m_duuDb = nullptr;
    QSqlDatabase *m_sessionDb = nullptr;
    QList<ThemeData> m_themeList;
    QList<HostTextsData> m_accountTextRecords;
    QMap<QString, FriendData> m_contactMap;
    QMap<QString, FriendData> m_friendMap;
    QMap<QString, FriendData> m_extraFriendMap;
    QStringList m_stringList;
    QMap<QString, PresenceData> m_presenceMap;
    QMap<QString, MucData> m_roomMap;
    QMap<QString, CServiceNumData> m_serviceNumMap;
    QString m_macAddress;
    MyProfileData m_myProfile;
    QMap<QString, QList<HostIntTextsData>> m_recordListMap;
    QMap<QString, HostIntTextsData> m_itemMapA;
    QStringList m_spareListA;
    QMap<QString, HostIntTextsData> m_itemMapB;
    QMap<QString, QString> m_textMapA;
    QMap<QString, QStringList> m_listMapA;
    QMap<QString, QString> m_emoticons;
    QMap<QString, QString> m_emoticonsSecondary;
    QMap<int, QString> m_emoticonTable;
    QMap<QString, int> m_emoticonCodeMap;
    CModifyConfigFile *m_configFileWriter = nullptr;
    bool m_contextFlag = false;
    QMap<QString, QString> m_functionSwitches;
    bool m_functionSwitchesLoaded = false;
    int m_optionValue = 0;
    BasicInfoDBOperateThread *m_basicInfoDBOperateThread = nullptr;
    DBMessageOperateThread *m_dbMessageOperateThread = nullptr;
    DuuDBOperateThread *m_duuDBOperateThread = nullptr;
    SessionDBOperateThread *m_sessionDBOperateThread = nullptr;
    AgentDBOperateThread *m_agentDBOperateThread = nullptr;
    QMap<QString, QString> m_auxiliaryMap;
    mutable QMutex m_presenceMutex;
    QStringList m_msgTables;
    QStringList m_agentMsgTables;
    QString m_textA;
    QString m_textB;
    QString m_textC;
    QString m_textD;
    QString m_textE;
    qint64 m_valueA = 0;
    QMap<QString, QString> m_textMapB;
    QMap<QString, QString> m_keyedTexts;
    int m_environment = 0;
    bool m_optionFlagA = false;
    qint64 m_valueB = 0;
    bool m_optionFlagB = false;
    QList<HostAccountData> m_extraList;
    QMap<QString, QStringList> m_listMapB;
    qint64 m_limit100 = 100;
    qint64 m_limit32 = 32;
    qint64 m_limit8 = 8;
    qint64 m_limit16 = 16;
    qint64 m_limitExtra = 5;
    qint64 m_limit50 = 50;
    QStringList m_spareListB;
    QList<HostFlagTextsData> m_extraData;
    qint32 m_pointerD = 0;
    QStringList m_loadedModules;

    // Beyond the layout the host shares: the guards of the message-table lists
    // and of the lazy workers, and the host's icon font.
    mutable QMutex m_msgTablesMutex;
    QRecursiveMutex m_workerMutex;
    QFont *m_iconFont = nullptr;
};
