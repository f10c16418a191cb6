#pragma once
// Readers of the organisation service's replies: one level of the tree, the
// path to a located contact, the contact and organisation search, and batch
// presence. HttpOrgFun hands them the parsed reply of a successful request;
// they fill the records and never throw, whatever shape the JSON has.

#include <QMap>
#include <QString>

#include <json/json.h>

#include "records/MucData.h"
#include "records/OrgElement.h"
#include "records/PresenceData.h"
#include "records/SearchUserData.h"

class HttpOrgReplyParser
{
public:
    // Tree levels below the starting node that parseOrgTree walks; deeper
    // subtrees are left out (and logged).
    static constexpr int kMaxTreeDepth = 64;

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

    // Appends the node's organisations, each followed by its subtree, then its
    // employees: the tree in pre-order.
    static void parseOrgTree(const Json::Value &node, OrgElementList &list);
    // The organisations and employees of one level ("org", "emp" of the reply), no subtrees.
    static OrgElementList parseSearchOrg(const Json::Value &root);
    // The located organisation followed by the tree under it. False, with the
    // list untouched, when the reply has no "location" object.
    static bool parseLocateOrg(const Json::Value &root, OrgElementList &list);
    // The "data" of a search reply. A user whose company code is myCompanyCode
    // (when both are set) shows "orgName", any other "companyName"; the room's
    // image is looked for under userFolder's "designHeadImage" folder.
    static SearchResult parseFuzzySearch(const Json::Value &root, const QString &myCompanyCode, const QString &userFolder);
    // The presences of the reply's "data", by user id (a later item replaces an
    // earlier one of the same user).
    static QMap<QString, PresenceData> parseBatchPresence(const Json::Value &root);
    // The room object of a search reply.
    static void readRoom(const Json::Value &value, MucData &room, const QString &userFolder);

private:
    HttpOrgReplyParser() = delete;
    static void walkTree(const Json::Value &node, OrgElementList &list, int depth);
};
