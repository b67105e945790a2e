// The program of a library's link check: it links every object of the library with the
// libraries it declares, so that a call into any other library fails to build. Never run.
int main()
{
    return 0;
}
