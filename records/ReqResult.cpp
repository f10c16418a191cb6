#include "records/ReqResult.h"

ReqResult::ReqResult() = default;

ReqResult::ReqResult(int first, int second, const QString &firstText)
    : firstValue(first)
    , secondValue(second)
    , firstText(firstText)
{
}

ReqResult::ReqResult(const ReqResult &other) = default;
ReqResult &ReqResult::operator=(const ReqResult &other) = default;
ReqResult::~ReqResult() = default;
