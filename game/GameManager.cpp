// The game manager's state and scene references live in GameManager.h; its operations are spread over the
// GameManager*.cpp files named there.
#include "game/GameManager.h"
