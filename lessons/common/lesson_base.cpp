#include "lessons/common/lesson_base.h"
