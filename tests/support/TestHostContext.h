#pragma once
// A filled host context for tests: a signed-on account (server domain, user id,
// company code), an environment and some loaded modules. The constructor hands
// it to CommonFun::setHostContext; the destructor puts the previous context back.

#include <QString>

#include "plugin/HostContext.h"
#include "records/CurrentAccount.h"

class TestHostContext
{
public:
    static QString serverDomain() { return QStringLiteral("im.example.test"); }
    static QString userId() { return QStringLiteral("10001"); }
    static QString companyCode() { return QStringLiteral("COMP01"); }
    static int environmentIndex() { return 1; }
    // Loaded: 77CCE3F9, 2172813C and 4188F242 (ModuleIds); the others are not.
    static QStringList loadedModules();

    TestHostContext();
    ~TestHostContext();
    TestHostContext(const TestHostContext &) = delete;
    TestHostContext &operator=(const TestHostContext &) = delete;

    HostContext &context() { return m_context; }
    CurrentAccount &account() { return m_account; }

    // Takes the account away from the context (a host with no one signed on).
    void signOut() { m_context.setCurrentAccount(nullptr); }

private:
    HostContext *m_previous;
    CurrentAccount m_account;
    HostContext m_context;
};
