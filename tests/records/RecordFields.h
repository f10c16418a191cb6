#pragma once
// The fields of the records, in declaration order, for FieldWalk.

#include "tests/records/FieldWalk.h"

#include "msgcodec/MessageAtData.h"
#include "msgcodec/MessageCardEntryData.h"
#include "msgcodec/MessageContentData.h"
#include "msgcodec/MessageDataPartA.h"
#include "msgcodec/MessageDataPartB.h"
#include "msgcodec/MessageDataPartC.h"
#include "msgcodec/MessageImageData.h"
#include "msgcodec/MessageMergedItemData.h"
#include "msgcodec/MessageNoticeMemberData.h"
#include "msgcodec/MessageRichCardData.h"
#include "msgcodec/MessageRichCardItemData.h"
#include "msgcodec/MessageTripleTextData.h"
#include "records/BaseEventReplyData.h"
#include "records/CApplicationData.h"
#include "records/CApplicationDataNew.h"
#include "records/ConcernPeopleData.h"
#include "records/DBMessageSave.h"
#include "records/DingMsgData.h"
#include "records/DuuMsgData.h"
#include "records/FileTransferData.h"
#include "records/HttpResponseData.h"
#include "records/LabelData.h"
#include "records/LatestContactData.h"
#include "records/MessageData.h"
#include "records/ReqResult.h"
#include "records/ServerMessageData.h"
#include "records/SessionData.h"
#include "records/UserResourceData.h"

inline void walkFields(FieldWalk &w, MessageImageData &r);
inline void walkFields(FieldWalk &w, MessageNoticeMemberData &r);
inline void walkFields(FieldWalk &w, MessageDataPartA &r);
inline void walkFields(FieldWalk &w, MessageCardEntryData &r);
inline void walkFields(FieldWalk &w, MessageContentData &r);
inline void walkFields(FieldWalk &w, MessageDataPartB &r);
inline void walkFields(FieldWalk &w, MessageDataPartC &r);
inline void walkFields(FieldWalk &w, MessageAtData &r);
inline void walkFields(FieldWalk &w, MessageRichCardItemData &r);
inline void walkFields(FieldWalk &w, MessageRichCardData &r);
inline void walkFields(FieldWalk &w, MessageMergedItemData &r);
inline void walkFields(FieldWalk &w, MessageTripleTextData &r);
inline void walkFields(FieldWalk &w, ReqResult &r);
inline void walkFields(FieldWalk &w, BaseEventReplyData &r);
inline void walkFields(FieldWalk &w, ServerMessageData &r);
inline void walkFields(FieldWalk &w, LatestContactData &r);
inline void walkFields(FieldWalk &w, ConcernPeopleData &r);
inline void walkFields(FieldWalk &w, DBMessageSave &r);
inline void walkFields(FieldWalk &w, MessageDataPartD &r);
inline void walkFields(FieldWalk &w, MessageData &r);
inline void walkFields(FieldWalk &w, MessageData::MergedGroup &r);
inline void walkFields(FieldWalk &w, MessageData::PairGroup &r);
inline void walkFields(FieldWalk &w, MessageData::MixedGroup1 &r);
inline void walkFields(FieldWalk &w, MessageData::MixedGroup2 &r);
inline void walkFields(FieldWalk &w, MessageData::TextGroup9 &r);
inline void walkFields(FieldWalk &w, MessageData::TextGroup7 &r);
inline void walkFields(FieldWalk &w, SessionData &r);
inline void walkFields(FieldWalk &w, SessionSettingData &r);
inline void walkFields(FieldWalk &w, CSessionGroupData &r);
inline void walkFields(FieldWalk &w, DuuMsgFileItem &r);
inline void walkFields(FieldWalk &w, DuuMsgAckItem &r);
inline void walkFields(FieldWalk &w, DuuMsgSenderCount &r);
inline void walkFields(FieldWalk &w, DuuMsgExtraItem &r);
inline void walkFields(FieldWalk &w, DuuMsgMethodItem &r);
inline void walkFields(FieldWalk &w, DuuMsgMethodData &r);
inline void walkFields(FieldWalk &w, DuuMsgData &r);
inline void walkFields(FieldWalk &w, DingMsgFileItem &r);
inline void walkFields(FieldWalk &w, DingMsgAckItem &r);
inline void walkFields(FieldWalk &w, DingMsgSenderCount &r);
inline void walkFields(FieldWalk &w, DingMsgExtraItem &r);
inline void walkFields(FieldWalk &w, DingMsgData &r);
inline void walkFields(FieldWalk &w, CApplicationData &r);
inline void walkFields(FieldWalk &w, CApplicationDataNew &r);
inline void walkFields(FieldWalk &w, BrowserHistoryData &r);
inline void walkFields(FieldWalk &w, FileTransferData &r);
inline void walkFields(FieldWalk &w, HttpResponseData &r);
inline void walkFields(FieldWalk &w, LabelData &r);
inline void walkFields(FieldWalk &w, UserResourceData &r);

inline void walkFields(FieldWalk &w, MessageImageData &r)
{
    w.field("id", r.id);
    w.field("fid", r.fid);
    w.field("sz", r.sz);
    w.field("w", r.w);
    w.field("h", r.h);
    w.field("tp", r.tp);
    w.field("pkid", r.pkid);
}

inline void walkFields(FieldWalk &w, MessageNoticeMemberData &r)
{
    w.field("id", r.id);
    w.field("n", r.n);
    w.field("p", r.p);
    w.field("extraText1", r.extraText1);
    w.field("s", r.s);
    w.field("extraValue", r.extraValue);
    w.field("extraText2", r.extraText2);
}

inline void walkFields(FieldWalk &w, MessageDataPartA &r)
{
    w.field("type", r.type);
    w.field("sys", r.sys);
    w.field("members", r.members);
    w.field("quitId", r.quitId);
    w.field("quitNick", r.quitNick);
    w.field("subject", r.subject);
    w.field("trId", r.trId);
    w.field("trNick", r.trNick);
    w.field("qr", r.qr);
    w.field("shareId", r.shareId);
    w.field("shareNick", r.shareNick);
    w.field("vld", r.vld);
    w.field("wm", r.wm);
    w.field("extraFlag", r.extraFlag);
    w.field("in", r.in);
    w.field("chd", r.chd);
    w.field("op", r.op);
    w.field("texts", r.texts);
    w.field("cht", r.cht);
    w.field("chOp", r.chOp);
    w.field("es", r.es);
    w.field("extraText", r.extraText);
    w.field("extraValue1", r.extraValue1);
    w.field("extraValue2", r.extraValue2);
    w.field("atAll", r.atAll);
}

inline void walkFields(FieldWalk &w, MessageCardEntryData &r)
{
    w.field("t", r.t);
    w.field("c", r.c);
    w.field("img", r.img);
    w.field("hlk", r.hlk);
    w.field("plk", r.plk);
    w.field("mlk", r.mlk);
    w.field("w", r.w);
    w.field("h", r.h);
}

inline void walkFields(FieldWalk &w, MessageContentData &r)
{
    w.field("sc", r.sc);
    w.field("t", r.t);
    w.field("tp", r.tp);
    w.field("c", r.c);
    w.field("img", r.img);
    w.field("lb", r.lb);
    w.field("hlk", r.hlk);
    w.field("plk", r.plk);
    w.field("mlk", r.mlk);
    w.field("reqId", r.reqId);
    w.field("w", r.w);
    w.field("h", r.h);
    w.field("srvType", r.srvType);
    w.field("businessCode", r.businessCode);
    w.field("status", r.status);
    w.field("fd", r.fd);
    w.field("se", r.se);
    w.field("aux", r.aux);
    w.field("at", r.at);
    w.field("fn", r.fn);
    w.field("obj", r.obj);
    w.field("du", r.du);
    w.field("rId", r.rId);
    w.field("ak", r.ak);
    w.field("s", r.s);
    w.field("r", r.r);
    w.field("items", r.items);
    w.field("imgs", r.imgs);
    w.field("uid", r.uid);
    w.field("nn", r.nn);
    w.field("cc", r.cc);
    w.field("cn", r.cn);
    w.field("vti", r.vti);
    w.field("vtn", r.vtn);
    w.field("cuid", r.cuid);
    w.field("cec", r.cec);
    w.field("cr", r.cr);
    w.field("ccc", r.ccc);
    w.field("ccn", r.ccn);
    w.field("au", r.au);
    w.field("extraValue", r.extraValue);
    w.field("localFolder", r.localFolder);
}

inline void walkFields(FieldWalk &w, MessageDataPartB &r)
{
    w.field("uid", r.uid);
    w.field("n", r.n);
    w.field("t", r.t);
    w.field("vid", r.vid);
    w.field("sm", r.sm);
}

inline void walkFields(FieldWalk &w, MessageDataPartC &r)
{
    w.field("id", r.id);
    w.field("n", r.n);
    w.field("did", r.did);
    w.field("sz", r.sz);
    w.field("mt", r.mt);
}

inline void walkFields(FieldWalk &w, MessageAtData &r)
{
    w.field("agtId", r.agtId);
    w.field("wgN", r.wgN);
    w.field("extraText1", r.extraText1);
    w.field("uvId", r.uvId);
    w.field("uvN", r.uvN);
    w.field("avId", r.avId);
    w.field("avN", r.avN);
    w.field("clt", r.clt);
    w.field("kind", r.kind);
    w.field("extraText2", r.extraText2);
    w.field("extraValue1", r.extraValue1);
    w.field("extraValue2", r.extraValue2);
    w.field("extraFlag", r.extraFlag);
}

inline void walkFields(FieldWalk &w, MessageRichCardItemData &r)
{
    w.field("tp", r.tp);
}

inline void walkFields(FieldWalk &w, MessageRichCardData &r)
{
    w.field("title", r.title);
    w.field("bg_color", r.bg_color);
    w.field("uri", r.uri);
    w.field("pc", r.pc);
    w.field("mobile", r.mobile);
    w.field("body", r.body);
}

inline void walkFields(FieldWalk &w, MessageMergedItemData &r)
{
    w.field("ctr", r.ctr);
    w.field("ctrNn", r.ctrNn);
    w.field("subtp", r.subtp);
    w.field("ct", r.ct);
    w.field("bd", r.bd);
    w.field("preview", r.preview);
    w.field("extraText", r.extraText);
}

inline void walkFields(FieldWalk &w, MessageTripleTextData &r)
{
    w.field("text1", r.text1);
    w.field("text2", r.text2);
    w.field("text3", r.text3);
}

inline void walkFields(FieldWalk &w, ReqResult &r)
{
    w.field("firstValue", r.firstValue);
    w.field("secondValue", r.secondValue);
    w.field("firstText", r.firstText);
    w.field("secondText", r.secondText);
}

inline void walkFields(FieldWalk &w, BaseEventReplyData &r)
{
    w.field("replyText1", r.replyText1);
    w.field("replyText2", r.replyText2);
    w.field("replyText3", r.replyText3);
    w.field("replyText4", r.replyText4);
    w.field("replyText5", r.replyText5);
    w.field("replyText6", r.replyText6);
    w.field("replyText7", r.replyText7);
    w.field("replyText8", r.replyText8);
    w.field("replyText9", r.replyText9);
    w.field("replyText10", r.replyText10);
    w.field("replyText11", r.replyText11);
    w.field("replyText12", r.replyText12);
    w.field("birthday", r.birthday);
    w.field("replyText13", r.replyText13);
    w.field("replyText14", r.replyText14);
    w.field("replyText15", r.replyText15);
    w.field("replyText16", r.replyText16);
    w.field("data", r.data);
    w.field("replyText17", r.replyText17);
    w.field("replyText18", r.replyText18);
    w.field("replyText19", r.replyText19);
    w.field("replyText20", r.replyText20);
    w.field("age", r.age);
    w.field("replyMark", r.replyMark);
}

inline void walkFields(FieldWalk &w, ServerMessageData &r)
{
    w.field("sid", r.sid);
    w.field("ctr", r.ctr);
    w.field("ctrRsc", r.ctrRsc);
    w.field("ct", r.ct);
    w.field("seq", r.seq);
    w.field("mid", r.mid);
    w.field("bar", r.bar);
    w.field("bd", r.bd);
    w.field("ats", r.ats);
    w.field("ctrNn", r.ctrNn);
    w.field("subtp", r.subtp);
    w.field("arc", r.arc);
    w.field("tp", r.tp);
    w.field("notice", r.notice);
    w.field("content", r.content);
    w.field("agent", r.agent);
    w.field("cdown", r.cdown);
    w.field("idle", r.idle);
    w.field("fw", r.fw);
    w.field("serverFlag", r.serverFlag);
    w.field("tid", r.tid);
    w.field("tn", r.tn);
    w.field("sc", r.sc);
    w.field("fm", r.fm);
    w.field("rtp", r.rtp);
    w.field("his", r.his);
}

inline void walkFields(FieldWalk &w, LatestContactData &r)
{
    w.field("itemText1", r.itemText1);
    w.field("itemText2", r.itemText2);
    w.field("itemValue1", r.itemValue1);
    w.field("itemValue2", r.itemValue2);
    w.field("message", r.message);
    w.field("itemNumbers1[0]", r.itemNumbers1[0]);
    w.field("itemNumbers1[1]", r.itemNumbers1[1]);
    w.field("itemNumbers1[2]", r.itemNumbers1[2]);
    w.field("itemNumbers1[3]", r.itemNumbers1[3]);
    w.field("itemText3", r.itemText3);
    w.field("itemText4", r.itemText4);
    w.field("itemText5", r.itemText5);
    w.field("itemNumbers2[0]", r.itemNumbers2[0]);
    w.field("itemNumbers2[1]", r.itemNumbers2[1]);
    w.field("itemText6", r.itemText6);
    w.field("itemFlag1", r.itemFlag1);
    w.field("itemText7", r.itemText7);
    w.field("itemFlag2", r.itemFlag2);
}

inline void walkFields(FieldWalk &w, ConcernPeopleData &r)
{
    w.field("concernText1", r.concernText1);
    w.field("concernText2", r.concernText2);
    w.field("concernText3", r.concernText3);
    w.field("concernValue1", r.concernValue1);
    w.field("concernValue2", r.concernValue2);
    w.field("concernText4", r.concernText4);
    w.field("concernText5", r.concernText5);
    w.field("concernText6", r.concernText6);
    w.field("concernText7", r.concernText7);
    w.field("concernText8", r.concernText8);
    w.field("concernNumber", r.concernNumber);
}

inline void walkFields(FieldWalk &w, DBMessageSave &r)
{
    w.field("message_flag", r.message_flag);
    w.field("jid", r.jid);
    w.field("unique_jid", r.unique_jid);
    w.field("content", r.content);
    w.field("true_content", r.true_content);
    w.field("sender", r.sender);
    w.field("time", r.time);
    w.field("ztime", r.ztime);
    w.field("title_color", r.title_color);
    w.field("id", r.id);
    w.field("message_type", r.message_type);
    w.field("typeText1", r.typeText1);
    w.field("typeText2", r.typeText2);
    w.field("typeText3", r.typeText3);
    w.field("typeText4", r.typeText4);
    w.field("typeText5", r.typeText5);
    w.field("typeText6", r.typeText6);
    w.field("typeText7", r.typeText7);
    w.field("typeText8", r.typeText8);
    w.field("typeText9", r.typeText9);
    w.field("typeText10", r.typeText10);
    w.field("typeText11", r.typeText11);
    w.field("typeText12", r.typeText12);
    w.field("typeText13", r.typeText13);
    w.field("messageid", r.messageid);
    w.field("receivetime", r.receivetime);
    w.field("typeText14", r.typeText14);
    w.field("typeText15", r.typeText15);
    w.field("readed", r.readed);
    w.field("typeText16", r.typeText16);
    w.field("senderJid", r.senderJid);
    w.field("typeText17", r.typeText17);
    w.field("msgStatus", r.msgStatus);
    w.field("burnFlag", r.burnFlag);
    w.field("atlist", r.atlist);
    w.field("sequenceId", r.sequenceId);
    w.field("typeNumber1", r.typeNumber1);
    w.field("typeText18", r.typeText18);
    w.field("typeNumber2", r.typeNumber2);
    w.field("typeText19", r.typeText19);
    w.field("typeText20", r.typeText20);
    w.field("typeText21", r.typeText21);
    w.field("typeText22", r.typeText22);
    w.field("typeNumber3", r.typeNumber3);
    w.field("typeNumber4", r.typeNumber4);
    w.field("picSubDir", r.picSubDir);
    w.field("bIsSecurity", r.bIsSecurity);
    w.field("typeText23", r.typeText23);
}

inline void walkFields(FieldWalk &w, MessageDataPartD &r)
{
    w.field("partText1", r.partText1);
    w.field("partText2", r.partText2);
    w.field("partNumber", r.partNumber);
    w.field("partTime", r.partTime);
    w.field("partText3", r.partText3);
    w.field("partText4", r.partText4);
    w.field("partValue1", r.partValue1);
    w.field("partValue2", r.partValue2);
    w.field("partText5", r.partText5);
    w.field("partText6", r.partText6);
}

inline void walkFields(FieldWalk &w, MessageData &r)
{
    w.field("strText1", r.strText1);
    w.field("strText2", r.strText2);
    w.field("strText3", r.strText3);
    w.field("contentText", r.contentText);
    w.field("kind", r.kind);
    w.field("bFlag1", r.bFlag1);
    w.field("strText4", r.strText4);
    w.field("strText5", r.strText5);
    w.field("bFlag2", r.bFlag2);
    w.field("strText6", r.strText6);
    w.field("strText7", r.strText7);
    w.field("strText8", r.strText8);
    w.field("bFlag3", r.bFlag3);
    w.field("messageId", r.messageId);
    w.field("bFlag4", r.bFlag4);
    w.field("strText9", r.strText9);
    w.field("strText10", r.strText10);
    w.field("strText11", r.strText11);
    w.field("strText12", r.strText12);
    w.field("strText13", r.strText13);
    w.field("strText14", r.strText14);
    w.field("strText15", r.strText15);
    w.field("strText16", r.strText16);
    w.field("strText17", r.strText17);
    w.field("strText18", r.strText18);
    w.field("bFlag5", r.bFlag5);
    w.field("bFlag6", r.bFlag6);
    w.field("bFlag7", r.bFlag7);
    w.field("bFlag8", r.bFlag8);
    w.field("contentType", r.contentType);
    w.field("strText19", r.strText19);
    w.field("strText20", r.strText20);
    w.field("strText21", r.strText21);
    w.field("strText22", r.strText22);
    w.field("strText23", r.strText23);
    w.field("bFlag9", r.bFlag9);
    w.field("strText24", r.strText24);
    w.field("strText25", r.strText25);
    w.field("strText26", r.strText26);
    w.field("strText27", r.strText27);
    w.field("strText28", r.strText28);
    w.field("strText29", r.strText29);
    w.field("strText30", r.strText30);
    w.field("strText31", r.strText31);
    w.field("strText32", r.strText32);
    w.field("bFlag10", r.bFlag10);
    w.field("strText33", r.strText33);
    w.field("strText34", r.strText34);
    w.field("partD", r.partD);
    w.field("bFlag11", r.bFlag11);
    w.field("nValue1", r.nValue1);
    w.field("timeText", r.timeText);
    w.field("strText35", r.strText35);
    w.field("strText36", r.strText36);
    w.field("strText37", r.strText37);
    w.field("mapTexts", r.mapTexts);
    w.field("strText38", r.strText38);
    w.field("bFlag12", r.bFlag12);
    w.field("strText39", r.strText39);
    w.field("strText40", r.strText40);
    w.field("secondKey", r.secondKey);
    w.field("partA", r.partA);
    w.field("content", r.content);
    w.field("partB", r.partB);
    w.field("atData", r.atData);
    w.field("nValue2", r.nValue2);
    w.field("listTexts", r.listTexts);
    w.field("strText41", r.strText41);
    w.field("bFlag13", r.bFlag13);
    w.field("bFlag14", r.bFlag14);
    w.field("strText42", r.strText42);
    w.field("strText43", r.strText43);
    w.field("nValue3", r.nValue3);
    w.field("strText44", r.strText44);
    w.field("bFlag15", r.bFlag15);
    w.field("strText45", r.strText45);
    w.field("strText46", r.strText46);
    w.field("strText47", r.strText47);
    w.field("strText48", r.strText48);
    w.field("merged", r.merged);
    w.field("pairGroup", r.pairGroup);
    w.field("mixedGroup1", r.mixedGroup1);
    w.field("mixedGroup2", r.mixedGroup2);
    w.field("strText49", r.strText49);
    w.field("strText50", r.strText50);
    w.field("nValue4", r.nValue4);
    w.field("strText51", r.strText51);
    w.field("nValue5", r.nValue5);
    w.field("strText52", r.strText52);
    w.field("strText53", r.strText53);
    w.field("strText54", r.strText54);
    w.field("strText55", r.strText55);
    w.field("strText56", r.strText56);
    w.field("strText57", r.strText57);
    w.field("strText58", r.strText58);
    w.field("strText59", r.strText59);
    w.field("nValue6", r.nValue6);
    w.field("textGroup9", r.textGroup9);
    w.field("textGroup7", r.textGroup7);
    w.field("partC", r.partC);
    w.field("nValue7", r.nValue7);
    w.field("imageList1", r.imageList1);
    w.field("imageList2", r.imageList2);
    w.field("imageList3", r.imageList3);
    w.field("tripleTextList", r.tripleTextList);
    w.field("strText60", r.strText60);
    w.field("strText61", r.strText61);
    w.field("nValue8", r.nValue8);
    w.field("richCard", r.richCard);
    w.field("strText62", r.strText62);
    w.field("strText63", r.strText63);
    w.field("strText64", r.strText64);
}

inline void walkFields(FieldWalk &w, MessageData::MergedGroup &r)
{
    w.field("title", r.title);
    w.field("items", r.items);
    w.field("fids", r.fids);
    w.field("text", r.text);
}

inline void walkFields(FieldWalk &w, MessageData::PairGroup &r)
{
    w.field("text1", r.text1);
    w.field("text2", r.text2);
    w.field("text3", r.text3);
    w.field("text4", r.text4);
    w.field("text5", r.text5);
    w.field("text6", r.text6);
    w.field("pairs", r.pairs);
    w.field("text7", r.text7);
    w.field("value1", r.value1);
    w.field("flag", r.flag);
    w.field("text8", r.text8);
    w.field("text9", r.text9);
    w.field("text10", r.text10);
    w.field("text11", r.text11);
    w.field("value2", r.value2);
}

inline void walkFields(FieldWalk &w, MessageData::MixedGroup1 &r)
{
    w.field("text1", r.text1);
    w.field("text2", r.text2);
    w.field("text3", r.text3);
    w.field("text4", r.text4);
    w.field("value1", r.value1);
    w.field("value2", r.value2);
    w.field("value3", r.value3);
    w.field("text5", r.text5);
    w.field("text6", r.text6);
    w.field("text7", r.text7);
    w.field("text8", r.text8);
    w.field("value4", r.value4);
    w.field("value5", r.value5);
}

inline void walkFields(FieldWalk &w, MessageData::MixedGroup2 &r)
{
    w.field("text1", r.text1);
    w.field("text2", r.text2);
    w.field("text3", r.text3);
    w.field("text4", r.text4);
    w.field("text5", r.text5);
    w.field("text6", r.text6);
    w.field("value1", r.value1);
    w.field("value2", r.value2);
}

inline void walkFields(FieldWalk &w, MessageData::TextGroup9 &r)
{
    w.field("text1", r.text1);
    w.field("text2", r.text2);
    w.field("text3", r.text3);
    w.field("text4", r.text4);
    w.field("text5", r.text5);
    w.field("text6", r.text6);
    w.field("text7", r.text7);
    w.field("text8", r.text8);
    w.field("text9", r.text9);
}

inline void walkFields(FieldWalk &w, MessageData::TextGroup7 &r)
{
    w.field("text1", r.text1);
    w.field("text2", r.text2);
    w.field("text3", r.text3);
    w.field("text4", r.text4);
    w.field("text5", r.text5);
    w.field("text6", r.text6);
    w.field("text7", r.text7);
}

inline void walkFields(FieldWalk &w, SessionData &r)
{
    w.field("sessionId", r.sessionId);
    w.field("localDelete", r.localDelete);
    w.field("serverDelete", r.serverDelete);
    w.field("localRead", r.localRead);
    w.field("serverRead", r.serverRead);
    w.field("localReadStatus", r.localReadStatus);
    w.field("serverReadStatus", r.serverReadStatus);
    w.field("archSeq", r.archSeq);
    w.field("startSeq", r.startSeq);
    w.field("endSeq", r.endSeq);
    w.field("maxSeq", r.maxSeq);
    w.field("atList", r.atList);
    w.field("recall", r.recall);
    w.field("noticeid", r.noticeid);
    w.field("noticestatus", r.noticestatus);
    w.field("extraFlag", r.extraFlag);
}

inline void walkFields(FieldWalk &w, SessionSettingData &r)
{
    w.field("sessionJid", r.sessionJid);
    w.field("isTop", r.isTop);
    w.field("isNotHint", r.isNotHint);
}

inline void walkFields(FieldWalk &w, CSessionGroupData &r)
{
    w.field("sessionGroupId", r.sessionGroupId);
    w.field("sessionGroupName", r.sessionGroupName);
    w.field("sessionJidList", r.sessionJidList);
    w.field("isTop", r.isTop);
    w.field("IconType", r.IconType);
}

inline void walkFields(FieldWalk &w, DuuMsgFileItem &r)
{
    w.field("id", r.id);
    w.field("name", r.name);
    w.field("size", r.size);
    w.field("duration", r.duration);
}

inline void walkFields(FieldWalk &w, DuuMsgAckItem &r)
{
    w.field("userId", r.userId);
    w.field("ackValue", r.ackValue);
}

inline void walkFields(FieldWalk &w, DuuMsgSenderCount &r)
{
    w.field("total", r.total);
    w.field("createrJid", r.createrJid);
}

inline void walkFields(FieldWalk &w, DuuMsgExtraItem &r)
{
    w.field("extraText1", r.extraText1);
    w.field("extraText2", r.extraText2);
    w.field("extraValue", r.extraValue);
}

inline void walkFields(FieldWalk &w, DuuMsgMethodItem &r)
{
    w.field("itemText1", r.itemText1);
    w.field("itemText2", r.itemText2);
    w.field("itemValue", r.itemValue);
}

inline void walkFields(FieldWalk &w, DuuMsgMethodData &r)
{
    w.field("requestId", r.requestId);
    w.field("buttons", r.buttons);
}

inline void walkFields(FieldWalk &w, DuuMsgData &r)
{
    w.field("extraText1", r.extraText1);
    w.field("sessionId", r.sessionId);
    w.field("createrJid", r.createrJid);
    w.field("type", r.type);
    w.field("maxSeq", r.maxSeq);
    w.field("readSeq", r.readSeq);
    w.field("msgContent", r.msgContent);
    w.field("createrNickName", r.createrNickName);
    w.field("extraText2", r.extraText2);
    w.field("time", r.time);
    w.field("updateTime", r.updateTime);
    w.field("extraNumber1", r.extraNumber1);
    w.field("isRecv", r.isRecv);
    w.field("isMyAckFlag", r.isMyAckFlag);
    w.field("ackUserIds", r.ackUserIds);
    w.field("unAckUserIdList", r.unAckUserIdList);
    w.field("newReplyTime", r.newReplyTime);
    w.field("newReplyTimeValue", r.newReplyTimeValue);
    w.field("audio", r.audio);
    w.field("fileList", r.fileList);
    w.field("picList", r.picList);
    w.field("ackUserIdList", r.ackUserIdList);
    w.field("operatorIds", r.operatorIds);
    w.field("pcLink", r.pcLink);
    w.field("extraPairs", r.extraPairs);
    w.field("isAtMyFlag", r.isAtMyFlag);
    w.field("category", r.category);
    w.field("replied", r.replied);
    w.field("level", r.level);
    w.field("extraNumber2", r.extraNumber2);
    w.field("methodData", r.methodData);
    w.field("methodMap", r.methodMap);
    w.field("methods", r.methods);
    w.field("buttons", r.buttons);
    w.field("memberlist", r.memberlist);
    w.field("buttonAcked", r.buttonAcked);
    w.field("deleteSeqs", r.deleteSeqs);
}

inline void walkFields(FieldWalk &w, DingMsgFileItem &r)
{
    w.field("id", r.id);
    w.field("name", r.name);
    w.field("size", r.size);
    w.field("duration", r.duration);
}

inline void walkFields(FieldWalk &w, DingMsgAckItem &r)
{
    w.field("userId", r.userId);
    w.field("ackValue", r.ackValue);
}

inline void walkFields(FieldWalk &w, DingMsgSenderCount &r)
{
    w.field("total", r.total);
    w.field("createrJid", r.createrJid);
}

inline void walkFields(FieldWalk &w, DingMsgExtraItem &r)
{
    w.field("extraText1", r.extraText1);
    w.field("extraText2", r.extraText2);
    w.field("extraValue", r.extraValue);
}

inline void walkFields(FieldWalk &w, DingMsgData &r)
{
    w.field("extraText1", r.extraText1);
    w.field("sessionId", r.sessionId);
    w.field("createrJid", r.createrJid);
    w.field("type", r.type);
    w.field("maxSeq", r.maxSeq);
    w.field("readSeq", r.readSeq);
    w.field("msgContent", r.msgContent);
    w.field("createrNickName", r.createrNickName);
    w.field("extraText2", r.extraText2);
    w.field("time", r.time);
    w.field("updateTime", r.updateTime);
    w.field("extraNumber1", r.extraNumber1);
    w.field("isRecv", r.isRecv);
    w.field("isMyAckFlag", r.isMyAckFlag);
    w.field("ackUserIds", r.ackUserIds);
    w.field("unAckUserIdList", r.unAckUserIdList);
    w.field("newReplyTime", r.newReplyTime);
    w.field("newReplyTimeValue", r.newReplyTimeValue);
    w.field("audio", r.audio);
    w.field("fileList", r.fileList);
    w.field("picList", r.picList);
    w.field("ackUserIdList", r.ackUserIdList);
    w.field("operatorIds", r.operatorIds);
    w.field("pcLink", r.pcLink);
    w.field("extraPairs", r.extraPairs);
    w.field("isAtMyFlag", r.isAtMyFlag);
    w.field("category", r.category);
    w.field("replied", r.replied);
}

inline void walkFields(FieldWalk &w, CApplicationData &r)
{
    w.field("strCode", r.strCode);
    w.field("strParentGroupId", r.strParentGroupId);
    w.field("strName", r.strName);
    w.field("strDescription", r.strDescription);
    w.field("strPcUrl", r.strPcUrl);
    w.field("strIcon", r.strIcon);
    w.field("strIconPath", r.strIconPath);
    w.field("strMenuName", r.strMenuName);
    w.field("strContactWay", r.strContactWay);
    w.field("strSubject", r.strSubject);
    w.field("nSubType", r.nSubType);
    w.field("bBindService", r.bBindService);
    w.field("bExtraFlag", r.bExtraFlag);
    w.field("listChildren", r.listChildren);
    w.field("strSortKey", r.strSortKey);
    w.field("nLevel", r.nLevel);
    w.field("nRemindVersion", r.nRemindVersion);
    w.field("nGroupType", r.nGroupType);
    w.field("mapKnown", r.mapKnown);
    w.field("bTip", r.bTip);
    w.field("bNewVersion", r.bNewVersion);
    w.field("nExtraValue", r.nExtraValue);
    w.field("bGlobal", r.bGlobal);
    w.field("bImmutable", r.bImmutable);
    w.field("bShowName", r.bShowName);
    w.field("bExtraFlag2", r.bExtraFlag2);
}

inline void walkFields(FieldWalk &w, CApplicationDataNew &r)
{
    w.field("strCode", r.strCode);
    w.field("strParentGroupId", r.strParentGroupId);
    w.field("strName", r.strName);
    w.field("strDescription", r.strDescription);
    w.field("strPcUrl", r.strPcUrl);
    w.field("strIcon", r.strIcon);
    w.field("strIconPath", r.strIconPath);
    w.field("bDefaultNavigator", r.bDefaultNavigator);
    w.field("strMenuName", r.strMenuName);
    w.field("strContactWay", r.strContactWay);
    w.field("strExtraText1", r.strExtraText1);
    w.field("strExtraText2", r.strExtraText2);
    w.field("strSubject", r.strSubject);
    w.field("nSubType", r.nSubType);
    w.field("bBindService", r.bBindService);
    w.field("bIsAdd", r.bIsAdd);
    w.field("listChildren", r.listChildren);
    w.field("strSortKey", r.strSortKey);
    w.field("nLevel", r.nLevel);
    w.field("nRemindVersion", r.nRemindVersion);
    w.field("nGroupType", r.nGroupType);
    w.field("mapKnown", r.mapKnown);
    w.field("bTip", r.bTip);
    w.field("bNewVersion", r.bNewVersion);
    w.field("nExtraValue", r.nExtraValue);
    w.field("bGlobal", r.bGlobal);
    w.field("bImmutable", r.bImmutable);
    w.field("bShowName", r.bShowName);
    w.field("bIsAdded", r.bIsAdded);
    w.field("nChildCount", r.nChildCount);
    w.field("strVersion", r.strVersion);
    w.field("nListIndex", r.nListIndex);
    w.field("bFrequentlyUsed", r.bFrequentlyUsed);
    w.field("strListParentCode1", r.strListParentCode1);
    w.field("strListParentCode2", r.strListParentCode2);
    w.field("nListIndex1", r.nListIndex1);
    w.field("nListIndex2", r.nListIndex2);
    w.field("bRemind", r.bRemind);
    w.field("listExtraTexts", r.listExtraTexts);
    w.field("bInFolder", r.bInFolder);
    w.field("strFolderName", r.strFolderName);
    w.field("nFolderIndex", r.nFolderIndex);
    w.field("bExtraFlag", r.bExtraFlag);
    w.field("bRecommend", r.bRecommend);
    w.field("nExtraValue2", r.nExtraValue2);
}

inline void walkFields(FieldWalk &w, BrowserHistoryData &r)
{
    w.field("strUrl", r.strUrl);
    w.field("strTitle", r.strTitle);
    w.field("strDate", r.strDate);
}

inline void walkFields(FieldWalk &w, FileTransferData &r)
{
    w.field("nKind", r.nKind);
    w.field("strFilePath", r.strFilePath);
    w.field("strLocalPath", r.strLocalPath);
    w.field("strParam4", r.strParam4);
    w.field("strParam5", r.strParam5);
    w.field("strParam6", r.strParam6);
    w.field("nParam7", r.nParam7);
    w.field("strTransferId", r.strTransferId);
    w.field("strServiceUrl", r.strServiceUrl);
    w.field("nParam10", r.nParam10);
    w.field("strParam11", r.strParam11);
    w.field("strParam12", r.strParam12);
    w.field("strFolder", r.strFolder);
    w.field("nParam14", r.nParam14);
    w.field("strParam15", r.strParam15);
    w.field("nParam16", r.nParam16);
    w.field("nParam17", r.nParam17);
    w.field("nParam18", r.nParam18);
    w.field("strParam19", r.strParam19);
    w.field("strParam20", r.strParam20);
    w.field("strParam21", r.strParam21);
    w.field("strParam22", r.strParam22);
    w.field("strParam23", r.strParam23);
    w.field("strParam24", r.strParam24);
    w.field("strParam25", r.strParam25);
    w.field("strParam26", r.strParam26);
    w.field("strParam27", r.strParam27);
    w.field("strParam28", r.strParam28);
    w.field("strParam29", r.strParam29);
    w.field("strParam30", r.strParam30);
    w.field("strParam31", r.strParam31);
    w.field("nParam32", r.nParam32);
}

inline void walkFields(FieldWalk &w, HttpResponseData &r)
{
    w.field("strHttpStatus", r.strHttpStatus);
    w.field("strErrorText", r.strErrorText);
    w.field("strNeedUpload", r.strNeedUpload);
    w.field("strUploadUrl", r.strUploadUrl);
    w.field("strUserId", r.strUserId);
    w.field("strFileId", r.strFileId);
    w.field("strFolderId", r.strFolderId);
    w.field("strResultText8", r.strResultText8);
    w.field("nTransferValue", r.nTransferValue);
    w.field("strFileUrl", r.strFileUrl);
    w.field("strDataUrl", r.strDataUrl);
    w.field("strResultText12", r.strResultText12);
    w.field("strResultText13", r.strResultText13);
    w.field("nResultValue14", r.nResultValue14);
    w.field("strTransferId", r.strTransferId);
    w.field("strResultText16", r.strResultText16);
    w.field("nCode", r.nCode);
    w.field("bXoss", r.bXoss);
    w.field("strUrl", r.strUrl);
    w.field("strRequestId", r.strRequestId);
    w.field("strQelAccessKeyId", r.strQelAccessKeyId);
    w.field("strCallbackUri", r.strCallbackUri);
    w.field("strAuthorization", r.strAuthorization);
    w.field("strDate", r.strDate);
    w.field("strRange", r.strRange);
    w.field("strNeedUpload2", r.strNeedUpload2);
    w.field("strUploadIp", r.strUploadIp);
    w.field("strDataRequestId", r.strDataRequestId);
    w.field("strDataQelAccessKeyId", r.strDataQelAccessKeyId);
    w.field("strDataCallbackUri", r.strDataCallbackUri);
    w.field("strBucketName", r.strBucketName);
    w.field("strResultText32", r.strResultText32);
    w.field("strResultText33", r.strResultText33);
    w.field("strResultText34", r.strResultText34);
}

inline void walkFields(FieldWalk &w, LabelData &r)
{
    w.field("strLabel1", r.strLabel1);
    w.field("strLabel2", r.strLabel2);
    w.field("strLabel3", r.strLabel3);
    w.field("strLabel4", r.strLabel4);
    w.field("strLabel5", r.strLabel5);
    w.field("strLabel6", r.strLabel6);
    w.field("strLabel7", r.strLabel7);
    w.field("listTexts", r.listTexts);
    w.field("mapTexts", r.mapTexts);
    w.field("bFlag", r.bFlag);
    w.field("strLabel8", r.strLabel8);
}

inline void walkFields(FieldWalk &w, UserResourceData &r)
{
    w.field("strRequestText", r.strRequestText);
    w.field("strUserIp", r.strUserIp);
    w.field("strUserAddress", r.strUserAddress);
    w.field("strSystemName", r.strSystemName);
    w.field("strFromUrl", r.strFromUrl);
    w.field("strWorkGroupName", r.strWorkGroupName);
}

