#pragma once
// The conversation records of the session tables: a conversation's sequence
// bookkeeping (SessionData), its pin and do-not-disturb switches
// (SessionSettingData) and a user-made group of conversations
// (CSessionGroupData). The session database worker passes them in queued
// signals.

#include "records/SeqRange.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct SessionData
{
    SessionData();
    SessionData(const SessionData &other);
    SessionData &operator=(const SessionData &other);
    ~SessionData();

    // The column text of noticestatus, and its reading ("1" is true).
    static QString flagColumnText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
    static bool flagFromColumn(const QString &text) { return text.toInt() == 1; }

    QString sessionId;
    SeqRangeList localDelete;
    SeqRangeList serverDelete;
    SeqRangeList localRead;
    SeqRangeList serverRead;
    SeqRangeList localReadStatus;
    SeqRangeList serverReadStatus;
    qint64 archSeq = 0;
    qint64 startSeq = 0;
    qint64 endSeq = 0;
    qint64 maxSeq = 0;
    QString atList;
    SeqRangeList recall;
    QString noticeid;
    bool noticestatus = false;
    bool extraFlag = false;
};

struct SessionSettingData
{
    SessionSettingData();
    SessionSettingData(const SessionSettingData &other);
    SessionSettingData &operator=(const SessionSettingData &other);
    ~SessionSettingData();

    QString sessionJid;
    bool isTop = false;
    bool isNotHint = false;
};

struct CSessionGroupData
{
    CSessionGroupData();
    CSessionGroupData(const CSessionGroupData &other);
    CSessionGroupData &operator=(const CSessionGroupData &other);
    ~CSessionGroupData();

    // Stores the name without its line feeds.
    void setSessionGroupName(const QString &name);
    // The name without line feeds (the stored name keeps that change), or
    // "会话分组" when it is empty.
    QString displayName();

    // Equal ids, names, pin flags and icon kinds, and the same member jids
    // in any order (each as often in one list as in the other).
    bool operator==(const CSessionGroupData &other) const;
    bool operator!=(const CSessionGroupData &other) const { return !(*this == other); }

    QString sessionGroupId;
    QString sessionGroupName;
    QStringList sessionJidList;
    bool isTop = false;
    qint64 IconType = 0;
};

Q_DECLARE_METATYPE(SessionData)
Q_DECLARE_METATYPE(SessionSettingData)
Q_DECLARE_METATYPE(CSessionGroupData)
