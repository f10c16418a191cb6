#include "records/RecordMetaTypes.h"

#include "records/AgentData.h"
#include "records/CServiceNumData.h"
#include "records/ContactSearchData.h"
#include "records/DBFriendData.h"
#include "records/DBLoginData.h"
#include "records/DBMenuTreeData.h"
#include "records/FriendData.h"
#include "records/GroupData.h"
#include "records/HostAccountData.h"
#include "records/LocalFileData.h"
#include "records/MucData.h"
#include "records/PresenceData.h"
#include "records/ThemeData.h"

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
        registerFamily<FriendGroupData>();
        registerFamily<DBFriendData>();
        registerFamily<ContactSearchData>();
        registerFamily<MucData>();
        qRegisterMetaType<MucData::MucClassify>();
        registerFamily<MucMemberData>();
        registerFamily<CServiceNumData>();
        registerFamily<CSChannelData>();
        registerFamily<CSWorkGroupData>();
        registerFamily<ServiceMenuData>();
        registerFamily<DBServiceData>();
        registerFamily<AgentData>();
        registerFamily<CstSrvQukRplyData>();
        registerFamily<ThemeData>();
        registerFamily<DBLoginData>();
        registerFamily<DBMenuTreeData>();
        registerFamily<WorkBenchMenu>();
        registerFamily<HostAccountData>();
        registerFamily<LocalFileData>();
        return true;
    }();
    Q_UNUSED(registered);
}
