#include "lessons/frandle/frandle.h"
#include "programs/run_in_window.h"

int main() { return programs::run_in_window<lessons::Frandle>("frandle"); }
