#pragma once
// One entry of an agent's chat-summary list (a group or an item under a
// parent entry). The customer-service summary table stores it and the
// basic-info worker carries it to and from that table.

#include <QMetaType>
#include <QString>

struct ChatSummaryData
{
    QString strId;
    bool bIsGrp = false;
    QString strName;
    QString strCont;
    QString strPId;
};

Q_DECLARE_METATYPE(ChatSummaryData)
