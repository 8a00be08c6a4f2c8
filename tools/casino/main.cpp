#include <cstdio>

int main() {
    std::puts("casino: nothing to run yet");
    return 0;
}
