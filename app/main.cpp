/*
 * Hands the command line to CZUVAApp and returns its exit status.
 */
#include "app/ZUVAApp.h"

int main(int argc, char **argv)
{
    CZUVAApp app;
    return app.Run(argc, argv);
}
