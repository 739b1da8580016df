#pragma once
// How the game's memory is kept. Call before any thread starts.
namespace engine {

// Every thread allocates from the one heap of the main thread. By default each thread that allocates gets a
// heap of its own, which keeps for itself what it frees: the threads that read the atlases ahead at a launch
// would each hold on to megabytes of the sheets they decoded for the rest of the run.
void UseOneHeap();

}  // namespace engine
