// The library that carries a precompiled header the layer libraries reuse.
void kavPchCarrier() {}
