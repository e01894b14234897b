// The program that carries a precompiled header the test programs reuse.
int main()
{
    return 0;
}
