#pragma once
// One test program per folder: every test class registers itself with
// ZUVA_REGISTER_TEST, and ZUVA_TEST_MAIN runs them all in turn.
#include <QtTest>
#include <functional>
#include <vector>

namespace zuvatest {
using Factory = std::function<QObject *()>;
inline std::vector<Factory> &Registry()
{
    static std::vector<Factory> registry;
    return registry;
}
struct Registrar {
    explicit Registrar(Factory f) { Registry().push_back(std::move(f)); }
};
inline int RunAll(int argc, char **argv)
{
    int failures = 0;
    for (auto &make : Registry()) {
        QObject *test = make();
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures == 0 ? 0 : 1;
}
}  // namespace zuvatest

#define ZUVA_REGISTER_TEST(Class) \
    static zuvatest::Registrar zuva_registrar_##Class([]() -> QObject * { return new Class; });

// Use in exactly one file of a test program. AppType is QCoreApplication for
// programs without widgets, QApplication for the others.
#define ZUVA_TEST_MAIN(AppType)                  \
    int main(int argc, char **argv)              \
    {                                            \
        AppType app(argc, argv);                 \
        return zuvatest::RunAll(argc, argv);     \
    }
