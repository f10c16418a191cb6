#pragma once
// The module's outgoing commands: one static sender per command, which encodes
// its arguments, addresses one event per target module (asking first whether a
// conditional target is loaded) and hands it to the host. The managers and the
// dispatcher call them from the thread of the host's receiver; posted senders
// may be called from any thread. An object argument travels as the address of
// a heap copy, one per event, which the receiving module frees.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "records/AgentData.h"
#include "records/CApplicationData.h"
#include "records/CServiceNumData.h"
#include "records/FriendData.h"
#include "records/GroupData.h"
#include "records/PresenceData.h"

class FriendMgrEventProcess : public QObject
{
    Q_OBJECT

public:
    explicit FriendMgrEventProcess(QObject *parent = nullptr);

    // Whether the senders ask for this module's loaded state before sending to it.
    static bool isConditionalTarget(const QString &moduleId);

    static void sendContactRemoved(const QString &jid, bool flagA, bool flagB);           // 0x1005
    static void sendCmd1006(const QString &text);                                         // 0x1006
    static void sendFriendMap(const QMap<QString, FriendData> &map);                      // 0x1009
    static void sendVcard(const QString &jid, const VcardInfo &vcard);                    // 0x100A
    static void sendCmd1012(const QString &jid);                                          // 0x1012
    static void sendCmd1012Single(const QString &jid);                                    // 0x1012
    static void sendFriendList(const QList<FriendData> &list);                            // 0x1013
    static void sendPresenceMap(const QMap<QString, PresenceData> &map);                  // 0x1014
    static void sendGroupAdded(const QString &groupId, const QString &groupName, bool bSuccess, bool bInnerGroup,
                               int nStatusCode);                                          // 0x1015
    static void sendGroupList(const QList<GroupData> &list, bool bInnerGroup);            // 0x1016
    static void sendGroupDeleted(bool bSuccess, const QString &groupId, bool bInnerGroup,
                                 int nStatusCode);                                        // 0x1017
    static void sendCmd1018(bool bSuccess, const QString &jid, const QString &oldGroupId, const QString &newGroupId,
                            bool bInnerGroup, int nStatusCode);                           // 0x1018
    static void sendCmd1019();                                                            // 0x1019
    static void sendGroupRenamed(const QString &groupId, const QString &newGroupName, bool bSuccess,
                                 bool bInnerGroup, int nStatusCode);                      // 0x1025
    static void sendServiceNumData(const QString &code, const CServiceNumData &data);     // 0x104A
    static void sendCmd10E4(int first, int second, const QStringList &list);              // 0x10E4
    static void sendCmd10E6();                                                            // 0x10E6
    static void sendVcardInfo(const VcardInfo &vcard);                                    // 0x10E8
    static void sendFriendData(const FriendData &data);                                   // 0x10E9
    static void sendFriendDataSync(const FriendData &data);                               // 0x10EC
    static void sendCmd1134(const QString &text);                                         // 0x1134
    static void sendCmd1138(const QString &text);                                         // 0x1138
    static void sendCmd1190();                                                            // 0x1190
    static void sendChatPairId(const QString &pairId);                                    // 0x11DF
    static void sendSubServiceNumResult(const QString &strCode, const QString &strGroupID, bool bSuccess,
                                        const QString &strErrorCode);                     // 0x120B
    static void sendCancelSubServiceNumResult(const QString &strCode, const QString &strGroupID,
                                              bool bSuccess);                             // 0x120C
    static void sendCmd1210(const QString &first, const QString &second);                 // 0x1210
    static void sendServiceNumList(const QList<CServiceNumData> &list);                   // 0x1211
    static void sendCmd1216();                                                            // 0x1216
    // 0x122D, answered in place with the address of a presence map that this
    // call frees; no answer, a null address or unreadable bytes give an empty map.
    static QMap<QString, PresenceData> queryPresenceMap(const QStringList &jids);
    static void sendCmd1263(const QMap<QString, bool> &map);                              // 0x1263
    static void sendCmd1287(const QString &jid, const QString &remarkName);               // 0x1287
    static void sendCmd1288(const QString &first, const QString &second, int number);     // 0x1288
    static void sendCmd1294(const QString &first, const QString &second);                 // 0x1294
    static void sendAgentList(const QList<AgentData> &list);                              // 0x12A2
    static void sendServiceChannelId(const QString &channelId);                           // 0x12BD
    static void sendServiceChannel(const CSChannelData &channel);                         // 0x12BE
    static void sendApplicationData(const CApplicationData &data);                        // 0x1339
    static void sendCmd133A(const QString &text);                                         // 0x133A
    static void sendCmd13C5();                                                            // 0x13C5

    static MyProfileData getMyProfile();
    static bool getHostContextFlag();
};
