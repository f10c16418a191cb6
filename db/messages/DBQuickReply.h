#pragma once
// The update of one of the agent's quick replies (cs_quikrply in
// basicInfo.db); DBChannel saves, deletes, lists and searches them and calls
// this for a reply whose id is stored. Static operations only.

#include "records/AgentData.h"

class DBQuickReply
{
public:
    DBQuickReply() = delete;

    // Rewrites group flag, name, content and parent id of the reply's row;
    // an id without a row changes nothing.
    static void updateQuickReply(const CstSrvQukRplyData &reply);
};
