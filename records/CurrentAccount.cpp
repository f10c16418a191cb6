#include "records/CurrentAccount.h"

CurrentAccount::CurrentAccount() = default;
CurrentAccount::~CurrentAccount() = default;
