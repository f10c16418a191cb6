// Scaffolding: replaced by the converter.
#include "common/CChCharacterToPP.h"

CChCharacterToPP::~CChCharacterToPP() = default;

CChCharacterToPP *CChCharacterToPP::instance()
{
    static CChCharacterToPP *converter = new CChCharacterToPP;
    return converter;
}

QString CChCharacterToPP::getPinyin(const QString &text, bool)
{
    return text.toLower();
}

QString CChCharacterToPP::getPinyinInitials(const QString &text, bool)
{
    return text.toLower();
}
