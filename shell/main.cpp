// The program's entry; the whole run is FestinMain (arranque.cpp), kept apart
// so that tests can run it.
#include "shell/arranque.h"

int main(int argc, char* argv[])
{
    return FestinMain(argc, argv);
}
