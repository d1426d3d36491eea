// The one registration start-up makes: every family built into the program puts its multi-driver
// creator into the factory.
#pragma once

class TMultiDriverFactory;

void RegisterFamilyDrivers(TMultiDriverFactory &Factory);
