#pragma once
// The client's eight emoticon sets as compact JSON texts, one per language
// variant: variants 0 and 1 name the emoticons in simplified Chinese, variant
// 2 in traditional Chinese. Each text is {"emoticons":[...]} with one object
// per emoticon. Built on first use; offered to the client's user interface.

#include <QString>

const QString &EmoticonJsonClassic(int variant = 0);
const QString &EmoticonJsonSmall(int variant = 0);
const QString &EmoticonJsonLz(int variant = 0);
const QString &EmoticonJsonEmoji(int variant = 0);
const QString &EmoticonJsonSz(int variant = 0);
const QString &EmoticonJsonZm(int variant = 0);
const QString &EmoticonJsonSgln(int variant = 0);
const QString &EmoticonJsonEm(int variant = 0);
