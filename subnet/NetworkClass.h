#pragma once
// What each class of network stands for. The rest follows from the network bits: the hosts
// take what they leave of 32 bits, subnet bits stop where two host bits are left, and the
// network fills whole octets, after which the host part starts.

struct NetworkClass {
    char letter;
    int networkBits;  // the classful prefix

    int HostBits() const { return 32 - networkBits; }  // without subnetting
    int MostSubnetBits() const { return 30 - networkBits; }
    // The octets the network takes: the mask's leading bytes of ones, and the index, counted
    // from 0, of the first octet of the host part.
    int NetworkOctets() const { return networkBits / 8; }
};

inline constexpr NetworkClass kNetworkClasses[] = {{'A', 8}, {'B', 16}, {'C', 24}};

// D and E have no hosts of their own; the calculator counts them as C.
inline const NetworkClass& ClassOf(char letter) {
    for (const NetworkClass& c : kNetworkClasses)
        if (c.letter == letter) return c;
    return kNetworkClasses[2];
}
