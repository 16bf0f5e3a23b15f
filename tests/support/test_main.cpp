#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#endif

#include "app/host.h"
#include "flow/arrange_params.h"
#include "support/fake_host.h"

#ifdef _WIN32
namespace {

// Under Wine a program's first window starts its desktop's process, which
// Wine may end in that process's own start-up ("failed to map the shared
// user data"): no window of the program can be made then. The program ends
// before any test, having written nothing, and its runner starts it once
// more (tools/wine-start.sh).
bool WindowsCanBeMade()
{
    HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (hWnd) DestroyWindow(hWnd);
    return hWnd != nullptr;
}

}  // namespace
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    if (!WindowsCanBeMade()) {
        std::fprintf(stderr, "no window can be made: the program's desktop did not start\n");
        return 3;
    }
#endif
    ::testing::InitGoogleTest(&argc, argv);
    SetHost(&FakeHost());
    BuildArrangeParams();  // as start-up does
    return RUN_ALL_TESTS();
}
