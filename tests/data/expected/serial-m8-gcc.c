//包含所需头文件
#define __AVR_LIBC_DEPRECATED_ENABLE__ 1 //新版avr-libc须有此定义才能使用SIGNAL与SIG_中断名
#include <avr/io.h>
#include <avr/interrupt.h>
#include <avr/signal.h>




/*------宏定义------*/
#define uchar	unsigned char
#define uint	unsigned int
#define BIT(x)	(1<<(x))
#define NOP()	asm("nop")
#define WDR() 	asm("wdr")



/*------函数定义------*/
//SPI函数
void spi_write(uchar sData);
uchar spi_read(void);




//端口初始化
void port_init(void)
{
	PORTB = 0x00;
	DDRB  = 0x00;
	PORTC = 0x00;
	DDRC  = 0x00;
	PORTD = 0x00;
	DDRD  = 0x00;
}


void spi_init(void)
{
	//spi初始化
	SPCR = 0xF5;
	SPSR = 0x00;
}


//#pragma interrupt_handler spi_stc_isr:11
//void spi_stc_isr(void)
SIGNAL(SIG_SPI)
{
	//一个字节发送或接收完成中断
}


//功能:使用SPI发送一个字节
void spi_write(uchar sData)
{
	SPDR = sData;
	while(!(SPSR & BIT(SPIF)));
	//sData=SPDR;//读从机发回来的数据
}


//功能:使用SPI接收一个字节
uchar spi_read(void)
{
	SPDR = 0x00;
	while(!(SPSR & BIT(SPIF)));
	return SPDR;
}


//串口通信初始化
void usart_init(void)
{
	UCSRB = 0x00;//禁止中断
	UCSRA = 0x00;
	UCSRC = BIT(URSEL) | 0x06;
	UBRRL = 0x05;
	UBRRH = 0x00;
	UCSRB = 0xF8;
}


//串行接收结束中断服务程序
//#pragma interrupt_handler usart_rx_isr:12
//void usart_rx_isr(void)
SIGNAL(SIG_UART_RECV)
{
}


//数据寄存器为空中断服务程序
//#pragma interrupt_handler usart_udre_isr:13
//void usart_udre_isr(void)
SIGNAL(SIG_UART_DATA)
{
}


//串行发送结束中断服务程序
//#pragma interrupt_handler usart_tx_isr:14
//void usart_tx_isr(void)
SIGNAL(SIG_UART_TRANS)
{
}


void init_devices(void)
{
	cli(); //禁止所有中断
	MCUCR  = 0x00;
	MCUCSR = 0x80;//禁止JTAG
	MCUCSR = 0x80;//JTD须在4个周期内连写两次才生效
	GICR   = 0x00;
	port_init();
	spi_init();
	usart_init();
	sei();//开全局中断
}
//主函数
int main(void)
{
	init_devices();
	//在这继续添加你的代码
	while(1)
	{
	 NOP();
	}
	return 0;
}


