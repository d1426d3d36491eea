// The console's own network address and settings.
#pragma once
#include <cstdint>

#include <QString>
#include <QStringList>

// The console's own IPv4 address: the choice of ChooseLocalIP among the addresses of the up,
// non-loopback interfaces in interface order. Empty when there is none.
QString GetLocalIP();

// The last of the first eleven addresses of the list (the last one when there are fewer); empty for an
// empty list.
QString ChooseLocalIP(const QStringList &Addresses);

// The present address, mask and gateway of the console's adapter, emptied first. 0 (all empty when
// there is no adapter), or -1 when they cannot be read; Error, when given, gets the reason.
int32_t GetIpConfig(QString &IPAddress, QString &SubnetMask, QString &Gateway, QString *Error = nullptr);

// Applies a new setting: IPAddress empty or "DHCP" for DHCP; otherwise that static address with
// SubnetMask ("255.255.255.0" when empty) and Gateway when not empty. Every address used must be four
// numbers 0..255, or nothing is applied. 0 on success, -1 otherwise; Error, when given, gets the reason.
int32_t SetIpConfig(const QString &IPAddress, const QString &SubnetMask, const QString &Gateway,
                    QString *Error = nullptr);
