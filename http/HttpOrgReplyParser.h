#pragma once
// Readers of the organisation service's replies: one level of the tree, the
// path to a located contact, the contact and organisation search, and batch
// presence. HttpOrgFun hands them a successful request's reply, the text of
// a tree reply and the parsed JSON of the others; they fill the records and
// never throw, whatever shape the JSON has.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <string_view>

#include <json/json.h>

#include "records/MucData.h"
#include "records/OrgElement.h"
#include "records/PresenceData.h"
#include "records/SearchUserData.h"

class HttpOrgReplyParser
{
public:
    // What one search reply held.
    struct SearchResult
    {
        SearchResponseData users;
        int count = 0;          // the reply's "count"
        OrgElementList orgs;
        MucData room;           // a default room when the reply names none
    };

    // Presence codes: show state 0 unavailable, 1 online ("show" any other text),
    // 2 "away", 3 "xa", 4 "dnd", 5 "chat"; device 0 none, 1 "android", 2 "ios".
    // The tree readers fold these texts to lower case, search and batch do not.

    // The tree readers take the reply's text (see OrgTreeTextReader): false,
    // with the list untouched, when it is not JSON. A tree's depth is bounded by
    // the JSON nesting limit (SafeJson::kMaxDepth).
    // Appends the node's organisations, each followed by its subtree, then its
    // employees: the tree in pre-order.
    static bool parseOrgTree(const QByteArray &node, OrgElementList &list);
    // The organisations and employees of one level ("org", "emp" of the reply), no subtrees.
    static OrgElementList parseSearchOrg(const QByteArray &reply);
    // The located organisation followed by the tree under it. False, with the
    // list untouched, when the reply has no "location" object.
    static bool parseLocateOrg(const QByteArray &reply, OrgElementList &list);
    // The envelope of a tree reply for the request frame: the top-level members.
    static bool readTreeEnvelope(const QByteArray &reply, Json::Value &root);

    // The "data" of a search reply. A user whose company code is myCompanyCode
    // (when both are set) shows "orgName", any other "companyName"; the room's
    // image is looked for under userFolder's "designHeadImage" folder.
    static SearchResult parseFuzzySearch(const Json::Value &root, const QString &myCompanyCode, const QString &userFolder);
    // The presences of the reply's "data", by user id (a later item replaces an
    // earlier one of the same user).
    static QMap<QString, PresenceData> parseBatchPresence(const Json::Value &root);
    // The room object of a search reply.
    static void readRoom(const Json::Value &value, MucData &room, const QString &userFolder);

    // The presence words, compared as they stand or (fold) after folding ASCII
    // letters to lower case: "show" texts, operating systems, device classes.
    static int showCode(std::string_view show, bool fold);
    static int deviceKind(std::string_view os, bool fold);
    static bool isPhone(std::string_view kind, bool fold);
    static bool isPad(std::string_view kind, bool fold);
    static bool isWord(std::string_view text, std::string_view word, bool fold);

private:
    HttpOrgReplyParser() = delete;
};
