#pragma once
// The shape shared by the three canned-entry tables of the customer-service
// agent (cs_quikrply, cs_channelquikrply: columns quikrply*; cs_chatsummary:
// columns chatsum*): id, group flag, name, content and parent id. The quick-
// reply and summary table classes run their statements through it.

#include <QList>
#include <QString>
#include <QStringList>

#include "records/AgentData.h"
#include "records/ChatSummaryData.h"

class CannedEntryTable
{
public:
    struct Entry
    {
        QString id;
        bool isGroup = false;
        QString name;
        QString content;
        QString parentId;
    };

    // table: the table's name; prefix: its column prefix ("quikrply", "chatsum").
    CannedEntryTable(const QString &table, const QString &prefix);

    static Entry fromReply(const CstSrvQukRplyData &reply);
    static CstSrvQukRplyData toReply(const Entry &entry);
    static Entry fromSummary(const ChatSummaryData &summary);
    static ChatSummaryData toSummary(const Entry &entry);

    // Row existence of the id on the write connection; a failed lookup counts as none.
    bool exists(const QString &id) const;
    // The statements; each returns whether it ran and leaves the error text
    // in *error when it did not.
    bool insert(const Entry &entry, QString *error) const;
    bool update(const Entry &entry, QString *error) const;
    bool remove(const QString &id, QString *error) const;
    // Every row in the table's own order; with a non-empty keyword only the
    // rows whose content contains it (LIKE wildcards taken literally).
    QList<Entry> list(const QString &keyword = QString()) const;
    // Appends the content of every item (not group) that contains the
    // keyword; false when the statement failed.
    bool searchContents(const QString &keyword, QStringList &contents) const;

private:
    QString column(const char *suffix) const;

    QString m_table;
    QString m_prefix;
};
