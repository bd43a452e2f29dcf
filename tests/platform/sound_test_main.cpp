// The sound tests run with no sound server at all: PULSE_SERVER names a socket that does not
// exist, so nothing on the machine is played to or started.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/quintabble-tests/no-sound-server");
    qputenv("PULSE_NO_SPAWN", "1");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
