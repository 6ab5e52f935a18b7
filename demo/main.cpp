// The main job, on the physical stand-in host and its closed-form matrix element.
#include "demo/demo.h"
#include "host/standin/physics.h"

int main(int argc, char** argv) {
    return wexmir::demo::run(argc, argv, WEXMIR_LIBRARY, WEXMIR::standin::analytic_matrix_element);
}
