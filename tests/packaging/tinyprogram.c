/* The smallest Windows program: it only exists to carry Tempello's resources
 * and link flags, so that the test can read a real executable's headers. */
int main(void)
{
    return 0;
}
