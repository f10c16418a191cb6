#pragma once
// The own-profile commands: each case reads its arguments, calls MyProfileMgr
// (0x1131 FriendMgr first) and frees the payload it received or answers in place.

class BaseEvent;
class DispatchTable;

class MyProfileCases
{
public:
    static void registerCases(DispatchTable &table);
};
