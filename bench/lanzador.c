/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Runs a program as the child of a process as small as the floor programs,
 * so that the child's peak resident memory is its own: wait4's ru_maxrss
 * also counts what the child held before its exec, which is its parent's
 * memory. Tells on fd 3, at once, "pid <child> <start, ns of CLOCK_MONOTONIC>"
 * and, when the child has ended, "fin <wait status> <end, ns> <peak kB>".
 *   lanzador <program> [arguments...] */
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long Ahora(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

int main(int argc, char* argv[])
{
    if (argc < 2 || fcntl(3, F_SETFD, FD_CLOEXEC) != 0)
        return 2;
    long long inicio = Ahora();
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    if (pid < 0)
        return 1;
    dprintf(3, "pid %d %lld\n", (int)pid, inicio);
    int estado = 0;
    struct rusage uso = {0};
    if (wait4(pid, &estado, 0, &uso) != pid)
        return 1;
    dprintf(3, "fin %d %lld %ld\n", estado, Ahora(), uso.ru_maxrss);
    return 0;
}
