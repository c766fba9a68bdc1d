// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows layer under the registry walk: advapi32's ANSI registry
// functions, the file test from the file's attributes, and CreateProcess.
// systemInformation() is the walk over these; the Windows tests reach them
// one by one.
#pragma once

#include "sys_info_registry.h"

namespace pelquin::platform {

// Alive for the whole program.
RegistryServices windowsServices();

} // namespace pelquin::platform
