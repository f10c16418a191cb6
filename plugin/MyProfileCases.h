#pragma once
// The own-profile commands: each case reads its arguments, calls MyProfileMgr
// and frees the payload it received or answers in place. (0x1131, which
// reaches FriendMgr first, is a case of the roster's family.)

class BaseEvent;
class DispatchTable;

class MyProfileCases
{
public:
    static void registerCases(DispatchTable &table);
};
