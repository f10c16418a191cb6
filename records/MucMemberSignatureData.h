#pragma once
// A room member's signature in the room and its pinyin, as the member table's
// batch signature update takes them (keyed by the member's jid).

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

struct MucMemberSignatureData
{
    QString signatureText1;
    QString mucsignature;
    QString mucsignaturePY;
};

Q_DECLARE_METATYPE(MucMemberSignatureData)
