#pragma once
// The group-chat tables of "basicInfo.db": the rooms of the signed-on user
// (mucrecord), their members with each member's signature in the room
// (mucmembers) and the user's room-id version (mucroomidversion). The
// basic-info worker calls these on its own thread; readers call the queries.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "records/MucData.h"
#include "records/MucMemberSignatureData.h"

class DBMuc
{
public:
    DBMuc() = delete;

    // --- Rooms ---------------------------------------------------------
    // Inserts the room (jid is the row's account column) or rewrites the
    // stored row of its roomJid; false when the write did not run.
    static bool updateMuc(const QString &jid, MucData mucData);

    static void updateLargRoomType(const QString &strRoomId, int nRoomType, int nMaxUsers);
    static bool updateMucClassify(const QString &strRoomJid, MucData::MucClassify classify);
    static bool updateMucHeadImage(const QString &strRoomJid, const QString &strHeadPath);
    static bool updateMucIsChatDisable(const QString &strRoomJid, bool bChatDisable);
    // strExist is "T" for a current room, "F" for one the user left.
    static void updateMucIsExit(const QString &strRoomJid, const QString &strExist);
    static bool updateMucIsOpenBarCode(const QString &strRoomJid, bool bOpen);
    static bool updateMucIsOpenJoinValidate(const QString &strRoomJid, bool bOpen);
    static bool updateMucIsOpenWaterMark(const QString &strRoomJid, bool bOpen);
    static bool updateMucManager(const QString &strRoomJid, const QString &strManagerJid);
    static bool updateMucNotice(const QString &strRoomJid, const QString &strSubject, const QString &strContent);
    static void updateMucVersion(const QString &strRoomJid, const QString &strVersion);
    static bool updateRoomNumberEnableSearch(const QString &strRoomId, bool bSearchEnable);
    static bool updateRoomOwnerAtAll(const QString &strRoomId, bool bOpen);
    static bool updateRoomRemarks(const QString &strRoomJid, const QString &strRoomRemarks,
                                  const QString &strRoomRemarksPY);
    static bool updateSubOwners(const QString &strRoomJid, const QStringList &subOwnerList);

    // --- Room queries --------------------------------------------------
    // The current rooms (marked "T" twice), by namePY when bSort is set; on
    // the calling thread's pooled connection when bWriteDB is set.
    static QList<MucData> getAllMyLocalMucData(bool bWriteDB, bool bSort);
    // The rooms the account strJid left: jid, name, head image and pinyin.
    static QMap<QString, MucData> getExitMucDataByJid(const QString &strJid);
    static QStringList getExitMucJidList(const QString &strJid);
    // "-1" when the room has no row.
    static QString getMucVersion(const QString &strRoomJid);
    // A default record when the room has no row or was left.
    static MucData getMucDataByRoomJid(const QString &strRoomJid);
    static QMap<QString, MucData> getMucDataByRoomJidList(const QStringList &listRoomJid);
    static QStringList getSubOwners(const QString &strRoomJid);
    static bool isExitMuc(const QString &strRoomJid);
    // Current rooms whose name, remark or their pinyin hold the text.
    static QList<MucData> searchLocalMucData(QString strText);

    // --- Members ---------------------------------------------------------
    // One transaction: new members are added, known ones get the signature
    // and pinyin of the list; members missing from the list stay.
    static void saveMucMember(const QString &roomJid, const QList<MucMemberData> &dataList);
    static void updateMuSignature(const QString &strRoomJid, const QString &strFriendJid, const QString &strMucSign,
                                  const QString &strMucSignPY);
    static void updateMuSignatureList(const QString &roomJid,
                                      const QMap<QString, MucMemberSignatureData> &updateSignatureMap);
    static void deleteMucMember(const QString &roomJid, const QString &memberJid);
    static void batchDeleteMucMember(const QString &roomJid, const QStringList &listMemberJid);
    // Removes the room's members; its row in the room table stays.
    static void deleteMuc(const QString &roomJid);

    // Members with the display data of their friend rows, by member jid.
    static QMap<QString, MucMemberData> getRoomMemberByJid(const QString &roomJid, bool bWriteDB);
    static QMap<QString, MucMemberData> searchMucMember(const QString &roomJid, const QString &text);
    static QString getMucMemberSignature(const QString &roomJid, const QString &memberJid);
    static QStringList getMucMemberJids(const QString &roomJid);
    static QStringList getRoomMemberJids(const QString &roomJid);
    // The room's members other than exceptJid.
    static int getMucMemberCount(const QString &roomJid, const QString &exceptJid);
    // True when the room has a member row.
    static bool isExistRoom(const QString &roomJid);
    static bool isExistRoomMember(const QString &roomJid, const QString &memberJid);
    static QStringList getAllMyLocalMucJids();
    // Current rooms with an employee member whose names hold the text; each
    // record carries one matching member's nickname (roomText3).
    static QList<MucData> searchLocalMucDataByMember(const QString &strText, bool bWriteDB);

    // --- Room-id version -----------------------------------------------
    static void saveRoomIdVersion(const QString &strMyJid, const QString &strVersion);
    // "0" before the first save.
    static QString getRoomIdVersion(const QString &strMyJid);
};
