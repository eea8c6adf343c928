// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the tests of the contacts command: today is Saturday 15/06/2024,
// which decides which birthdays lie in the future.
#pragma once

#include "comun/globales.h"
#include "platform/os/os.h"

#include <gtest/gtest.h>

class ConHoyFijo : public ::testing::Test {
protected:
    void SetUp() override
    {
        OsFijarHoy(15, 6, 2024);
        OsHoy(&Fecha);
    }
    void TearDown() override { OsFijarHoy(0, 0, 0); }
};
