#include "records/RecordMetaTypes.h"

#include "records/AgentData.h"
#include "records/BaseEventReplyData.h"
#include "records/CApplicationData.h"
#include "records/CApplicationDataNew.h"
#include "records/CServiceNumData.h"
#include "records/ChatSummaryData.h"
#include "records/ConcernPeopleData.h"
#include "records/ContactSearchData.h"
#include "records/DBAgentLatestFriendData.h"
#include "records/DBAgentUncloseSessionData.h"
#include "records/DBApplicationDataNew.h"
#include "records/DBFriendData.h"
#include "records/DBLoginData.h"
#include "records/DBMenuTreeData.h"
#include "records/DBMessageSave.h"
#include "records/DingMsgData.h"
#include "records/DuuMsgData.h"
#include "records/DynamicRequestData.h"
#include "records/DynamicResponseData.h"
#include "records/FavoriteData.h"
#include "records/FileTransferData.h"
#include "records/FriendData.h"
#include "records/GroupData.h"
#include "records/HostAccountData.h"
#include "records/HttpResponseData.h"
#include "records/LabelData.h"
#include "records/LatestContactData.h"
#include "records/LocalFileData.h"
#include "records/MessageData.h"
#include "records/MucData.h"
#include "records/MucMemberSignatureData.h"
#include "records/NoticeData.h"
#include "records/OrgElement.h"
#include "records/PresenceData.h"
#include "records/ReqResult.h"
#include "records/SearchUserData.h"
#include "records/SeqRange.h"
#include "records/ServerMessageData.h"
#include "records/CloudEmotionData.h"
#include "records/SessionData.h"
#include "records/ThemeData.h"
#include "records/TopicData.h"
#include "records/UserResourceData.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVector>

namespace {

// The record under its own name, and QList<T>, QVector<T>, QMap<QString,T>.
template <typename T>
void registerFamily()
{
    qRegisterMetaType<T>();
    qRegisterMetaType<QList<T>>();
    qRegisterMetaType<QVector<T>>();
    qRegisterMetaType<QMap<QString, T>>();
}

} // namespace

void RecordMetaTypes::registerAll()
{
    static const bool registered = [] {
        registerFamily<VcardInfo>();
        registerFamily<FriendBaseData>();
        registerFamily<FriendData>();
        registerFamily<MyProfileData>();
        registerFamily<PresenceData>();
        qRegisterMetaType<PresenceData::ePcShowType>();
        registerFamily<GroupData>();
        registerFamily<CRosterInfoData>();
        qRegisterMetaType<GroupInfoList>("GroupInfoList");
        registerFamily<FriendGroupData>();
        registerFamily<DBFriendData>();
        registerFamily<ContactSearchData>();
        registerFamily<SearchUserData>();
        qRegisterMetaType<SearchResponseData>();
        registerFamily<OrgElement>();
        qRegisterMetaType<OrgElementList>("OrgElementList");
        registerFamily<MucData>();
        qRegisterMetaType<MucData::MucClassify>();
        registerFamily<MucMemberData>();
        registerFamily<MucMemberSignatureData>();
        registerFamily<NoticeData>();
        registerFamily<DynamicRequestData>();
        qRegisterMetaType<DynamicRequestData::DynamicReqType>("DynamicRequestData::DynamicReqType");
        registerFamily<DynamicResponseData>();
        registerFamily<DynamicPraiseData>();
        registerFamily<DynamicCommentData>();
        registerFamily<TopicData>();
        registerFamily<TopicAdminData>();
        registerFamily<TopicClassData>();
        registerFamily<FavoriteData>();
        registerFamily<CServiceNumData>();
        registerFamily<CSChannelData>();
        registerFamily<CSWorkGroupData>();
        registerFamily<ServiceMenuData>();
        registerFamily<DBServiceData>();
        registerFamily<AgentData>();
        registerFamily<CstSrvQukRplyData>();
        registerFamily<ChatSummaryData>();
        registerFamily<DBAgentLatestFriendData>();
        registerFamily<DBAgentUncloseSessionData>();
        registerFamily<ThemeData>();
        registerFamily<DBLoginData>();
        registerFamily<DBMenuTreeData>();
        registerFamily<WorkBenchMenu>();
        registerFamily<HostAccountData>();
        registerFamily<ReqResult>();
        registerFamily<BaseEventReplyData>();
        registerFamily<ServerMessageData>();
        registerFamily<CloudEmotionData>();
        registerFamily<LatestContactData>();
        registerFamily<ConcernPeopleData>();
        registerFamily<DBMessageSave>();
        registerFamily<MessageData>();
        registerFamily<SeqRange>();
        registerFamily<SeqRangeList>();
        registerFamily<SessionData>();
        registerFamily<SessionSettingData>();
        registerFamily<CSessionGroupData>();
        registerFamily<DuuMsgData>();
        registerFamily<DuuMsgSenderCount>();
        registerFamily<DingMsgData>();
        registerFamily<DingMsgSenderCount>();
        registerFamily<CApplicationData>();
        qRegisterMetaType<CApplicationDataMultiMap>("QMultiMap<QString, CApplicationData>");
        registerFamily<CApplicationDataNew>();
        qRegisterMetaType<CApplicationDataNewMultiMap>("QMultiMap<QString, CApplicationDataNew>");
        qRegisterMetaType<QMap<QString, QList<CApplicationDataNew>>>();
        registerFamily<BrowserHistoryData>();
        registerFamily<DBApplicationDataNew>();
        registerFamily<FileTransferData>();
        registerFamily<HttpResponseData>();
        registerFamily<LabelData>();
        registerFamily<UserResourceData>();
        registerFamily<LocalFileData>();
        return true;
    }();
    Q_UNUSED(registered);
}
