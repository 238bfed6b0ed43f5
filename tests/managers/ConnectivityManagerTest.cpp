/*
 * Checks that each report of a network makes the manager ask the server again, and that the answer
 * decides whether there is internet access.
 */
#include "managers/connectivity/ConnectivityManager.h"

#include "support/AppTest.h"

namespace {

using ConnectivityManagerTest = AppTest;

TEST_F(ConnectivityManagerTest, EveryNetworkChangeAsksTheServerAnew)
{
    start();
    ConnectivityManager &connectivity = ConnectivityManager::getInstance();
    setNetwork(true);
    EXPECT_TRUE(connectivity.hasInternetAccess());

    server.forgetRequests();
    connectivity.initialize();
    EXPECT_TRUE(log.contains("Network Monitor was already intialized"));

    // A 404 still shows that the server was reached, while a 503 counts as no access. The good
    // answer comes last, so access must also return after a failure.
    const QList<std::pair<demo::Reply, bool>> answers{
        {demo::Reply::error(503), false}, {demo::Reply::error(404), true}, {{"Welcome"}, true}};
    for (const auto &[reply, reachable] : answers) {
        server.route("/", reply);
        // The same network again still makes a probe, and its answer is announced.
        setNetwork(true);
        EXPECT_EQ(connectivity.hasInternetAccess(), reachable) << reply.status;
    }
    EXPECT_EQ(server.requests().size(), answers.size()) << "a second initialize starts no probe";

    setNetwork(false);
    EXPECT_FALSE(connectivity.hasInternetAccess());
}

} // namespace
