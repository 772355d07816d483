// Stands for a Qt Test program that never ran its tests: it writes no log and
// ends with status 0, which packaging/windows/wine.sh must report as a
// failure.
int main()
{
    return 0;
}
