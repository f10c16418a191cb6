#pragma once
// Which edition of the operating system runs the client. On Windows the SDK's
// server test (the product type is not the workstation type); elsewhere no
// edition counts as a server.

class OsEdition
{
public:
    static bool isServer();

private:
    OsEdition() = delete;
};
