#include "records/DBLoginData.h"

DBLoginData::DBLoginData() = default;
DBLoginData::DBLoginData(const DBLoginData &other) = default;
DBLoginData &DBLoginData::operator=(const DBLoginData &other) = default;
DBLoginData::~DBLoginData() = default;
