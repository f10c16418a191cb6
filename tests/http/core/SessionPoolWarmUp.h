#pragma once
// Lets every network manager of the session pool end one exchange with the
// loopback server. Requests allow HTTP/2, so over plain http Qt holds a
// manager's later requests until its first exchange ends: a test that leaves
// a request unanswered first warms the pool up.
//
//     initTestCase: QVERIFY(SessionPoolWarmUp::answerOnePerManager(server.baseUrl().toString()));

#include <QString>

namespace SessionPoolWarmUp {

// Posts to baseUrl + "/warm.do" until each of the pool's managers has answered
// once; false when one did not within a few seconds.
bool answerOnePerManager(const QString &baseUrl);

} // namespace SessionPoolWarmUp
